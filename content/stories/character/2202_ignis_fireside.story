bg: story_bg_library
bgm: story_calm
do: [chara_l=22,file=servant_22][chara_r=23,file=servant_23]

speaker: 22
ja: 氷の女王！ なぜいつも、焚き火から十歩も離れて立っている！
en: Rime Queen! Why do you always stand ten paces from the campfire?

speaker: 23
ja: 私が近づけば、火が消えてしまいます。これまで、いつもそうでした。
en: If I come closer, it will go out. Fires always have.

speaker: 22
do: [face=3,id=22][pose=3,id=22][se=burst]
ja: 無礼者！ わらわの火が、その程度で消えるものか。座れ！
en: How dare you! My fire does not go out for the likes of a queen. Sit!

speaker: 23
do: [move=0.4,id=23,time=1.2][face=2,id=23][face=2,id=22][pose=1,id=22]
ja: ……まあ。火とは、こんな音がするのですね。
en: ...Oh. I never knew a fire made a sound.
