bg: story_bg_1
bgm: story_calm
do: [chara_l=1,file=servant_1][chara_r=8,file=servant_8,face=2]

speaker: 8
ja: よう、また会ったな！ これで[log=prestage]回目の転生だ。骨の髄まで覚えたぜ。髄はないけど。
en: Back again! That makes Rebirth number [log=prestage]. I can feel it in my bones. [wait=0.3]It's all I've got to feel it in.

speaker: 1
ja: カランは、何度も同じ道を歩くのって、いやにならない？
en: Clatter, don't you ever get tired of walking the same road?

speaker: 8
do: [face=1,id=8]
ja: おれは自分の名前も忘れたが、この階段がすり減ってるのは分かる。あんたらが通ったからさ。
en: I forgot my own name, but even I can see these steps are wearing down. That's you lot.

speaker: 8
do: [face=2,id=8][se=laugh]
ja: 同じ道なんて、二度とないってこと。[wait=0.6]……いまの、いい話だったな。オチを忘れただけだが。
en: It's never the same road twice. [wait=0.6]That sounded wise, didn't it? I only forgot the punchline.
