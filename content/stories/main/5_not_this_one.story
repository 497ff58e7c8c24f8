bg: story_bg_abyss
bgm: story_tense
do: [title=5,time=3,fade_time=1][chara_l=1,file=servant_1,face=3,pose=3][chara_r=32,file=boss_eclipse,scale=0.45,pos=1.2]

speaker: 1
ja: 追いつめたよ、灯喰らい！ 村の光を返して！
en: We've got you, Lighteater! Give back our light!

speaker: 32
do: [tint,id=32,time=2,alpha=1][textSpeed=0.1]
ja: チガウ……コレモ、チガウ……
en: Not this one... not this one either...

do: [textSpeed=normal]
ja: 大きな目が、灯りをひとつずつ覗いていく。灯守の玉。盾の照り返し。そして、ルミのランタンで止まった。
en: The great eye went from light to light. The lamplighter's balls of light. The gleam of a shield. At Lumi's lantern, it stopped.

speaker: 32
do: [textSpeed=0.1][order=1,id=32][move=0.6,id=32,time=1.5]
ja: ……[textReset][wait=0.8]ミツケタ。
en: ...[textReset][wait=0.8]Found you.

speaker: 1
do: [textSpeed=normal][face=4,id=1][pose=1,id=1][memory=50][shake,id=1]
ja: こ、来ないで！ あっち行って！
en: S-stay back! Go away!

do: [se=burst][fadeOut=white,time=0.4][chara=32,remove][bgmStop][fadeIn=white,time=1]
ja: 闇は、叱られた子どものように身をすくめ、さらに深くへ逃げていった。
en: The darkness flinched like a scolded child, and fled further down.

speaker: 3
bgm: story_sad
do: [chara_ro=3,file=servant_3][move=r,id=3,time=0.8]
ja: 逃げた。あれは切れはし。本体はもっと下。……ルミ、震えてる。
en: It ran. That was only a scrap of it; the rest is deeper. [wait=0.3]Lumi, you're shaking.

speaker: 1
ja: む、武者ぶるいだよ。勝ったんだもん。……勝ったんだよね？
en: Th-that's just excitement. We won! [wait=0.4]...We did win, didn't we?

speaker: 3
ja: あれ、噛みつこうとしたんじゃない。手を、のばしてた。
en: It wasn't going to bite, you know. It was holding out its hand.

speaker: 1
do: [face=1,id=1]
ja: 「あっち行って」って……わたし、前にも言った気がする。同じ声で、同じ相手に。
en: "Go away." [wait=0.5]I think I've said that before. In the same voice. To the same... someone.
