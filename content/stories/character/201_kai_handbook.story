bg: story_bg_1
bgm: story_happy
do: [chara_l=2,file=servant_2,pose=3,face=3][chara_r=4,file=servant_4]

speaker: 2
ja: ソラさん、稽古をお願いします！ やあああっ！
en: Sora, please spar with me! Hyaaah!
then: [wait=0.8][skipTap]

do: [move=ro,id=2,time=0.4][wait=0.4][se=punch-high2][camera_shake,time=0.4]

speaker: 4
ja: ……私はまだ、返事をしていない。
en: ...I have not answered yet.

speaker: 2
do: [face=4,id=2][pose=1,id=2][move=l,id=2,time=1]
ja: 第八条、「壁は避けるべし」。ほんとだ、書いてある。
en: Rule eight: "Avoid walls." Huh. It's right here.

speaker: 4
do: [face=2,id=4]
ja: 迷わず踏み出せるのは才能だ。止まり方は教えてやる。月謝は、焼き菓子でいい。
en: To step forward without doubt is a gift. Stopping, I can teach. My fee is biscuits.
