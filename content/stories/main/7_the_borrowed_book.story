bg: story_bg_library
bgm: story_sad
effect: ambient_bg7
do: [title=7,time=3,fade_time=1][chara_l=1,file=servant_1][chara_r=23,file=servant_23]

speaker: 23
ja: ここは、忘れられたことが本になって届く図書館。あなたの本も、十年前から預かっています。
en: Whatever is forgotten arrives in this library as a book. We have been holding yours for ten years.

speaker: 1
do: [face=4,id=1]
ja: わたしの？ こんなに薄いのに……すごく、重い。
en: Mine? It's so thin... Why is it so heavy?

speaker: 23
ja: 忘れたくて忘れたことは、重くなるのです。棚に戻しても、誰も責めはしません。
en: Things forgotten on purpose usually are. No one will blame you if you put it back.

speaker: 1
do: [face=1,id=1]
ja: ……読みます。あのミトンのことが、書いてある気がするから。
en: ...I'll read it. I have a feeling it's about that mitten.

effect: none
do: [se=page][fadeOut,time=1][chara=23,remove][chara=1,remove][bg=black][chara_c=1,file=servant_1,face=4,scale=0.6][fadeIn,time=1]
ja: 六歳の魔女は、夜ごと壁に映る黒いものが怖かった。逃げても逃げても、ついてくる。
en: The witch was six, and frightened of the black thing on her bedroom wall. Wherever she ran, it followed.

ja: だから、覚えたての魔法で、はじめての呪文をとなえた。
en: So she gathered all the magic she had, and cast her very first spell.

speaker: 1
do: [face=3,id=1][se=flash][camera_shake,time=0.5]
ja: あっち行って！ もう二度と、わたしの灯りに入ってこないで！
en: Go away! And never come into my light again!

do: [memory=90]
ja: 影は言われたとおりにした。つないでいた手から脱げたミトンを、ひとつだけ持って。
en: Her shadow did as it was told. It took only a mitten, which came off in its hand.

ja: その晩から、壁には何も映らなくなった。魔女はほっとして、それから、なぜだか前よりも夜が怖くなった。
en: From then on, the wall was empty. The witch was glad. She never understood why the nights grew worse.

effect: ambient_bg7
do: [fadeOut,time=1][chara=1,remove][bg=story_bg_library][chara_l=1,file=servant_1,face=4][chara_r=23,file=servant_23][fadeIn,time=1]

speaker: 1
ja: 光を食べてたんじゃない。帰る灯りを、ひとつずつ探してたんだ……。十年も。
en: It was never hungry. It was trying every lamp in the world, looking for the one it belonged to. [wait=0.4]For ten years.

speaker: 1
ja: やっと見つけてくれたのに。わたし、また「あっち行って」って言っちゃった。
en: And when it finally found me, I told it to go away. [wait=0.4]Again.

speaker: 23
ja: 返却期限は、とうに過ぎています。……お行きなさい。
en: It is long overdue. [wait=0.4]Go and bring it home.
