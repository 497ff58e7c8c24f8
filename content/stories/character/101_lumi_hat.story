bg: story_bg_village
bgm: story_happy
do: [chara_l=1,file=servant_1][chara_r=2,file=servant_2]

speaker: 2
ja: 前から気になってたんだけど、その帽子、何が入ってるの？
en: I've been meaning to ask. What do you keep in that hat?

speaker: 1
do: [face=2,id=1]
ja: 予備のろうそく。予備のマッチ。予備のろうそくの予備。
en: A spare candle. Spare matches. A spare for the spare candle.

speaker: 2
do: [face=4,id=2]
ja: ランタンの魔女なのに？ 魔法で火を出せるのに？
en: But you're a lantern witch! Can't you make fire by magic?

speaker: 1
do: [face=3,id=1]
ja: 備えあれば憂いなし、なの！
en: It pays to be prepared!

speaker: 1
do: [face=1,id=1]
ja: ……それにね。迷子の子に会ったとき、一本あげられるでしょ。帰り道のぶん。
en: ...Besides, if I meet someone who's lost, I can give them one. For the way home.
