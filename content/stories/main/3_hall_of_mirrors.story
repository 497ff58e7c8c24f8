bg: story_bg_crystal
bgm: story_calm
effect: fireflies
do: [title=3,time=3,fade_time=1][lo_chara=2,file=servant_2,face=2][chara_r=1,file=servant_1][move=l,id=2,time=0.5]

speaker: 2
ja: 見てよ、この水晶の壁！ ぼくの影が巨人みたいだ！
en: Look at these crystal walls! My shadow's as tall as a giant!

speaker: 3
do: [chara=3,file=servant_3,x=c,y=to,scale=0.8,order=1][move_y=dy,id=3,time=0.5][wait=0.5][se=hit]
ja: ……うるさい。昼寝中。
en: ...Too loud. I was napping.

speaker: 3
ja: ネム。弓を使う。灯喰らいのせいで、あったかい寝床がどんどん減ってる。だから手伝う。
en: Nem. I shoot things. The Lighteater keeps taking all the warm spots, so I'm coming with you.

speaker: 2
do: [face=2,id=2]
ja: ようこそ！ ぼくらは村を救う旅の途中なんだ。きみも、正義の心に火がついたんだね！
en: Welcome! We're on a quest to save the village. So the flame of justice burns in you too!

speaker: 3
ja: ついてない。その魔女のランタンが、あったかそうなだけ。
en: No. The witch's lantern just looks cosy.

speaker: 3
ja: ところで。壁の影、騎士のと、灯守のと、わたしの。[wait=0.6]みっつ。
en: By the way. Shadows on the wall: the knight's, the lamplighter's, mine. [wait=0.6]Three.

speaker: 2
do: [face=4,id=2]
ja: ほんとだ。ルミの影は？
en: You're right. Lumi, where's yours?

ja: ルミは手を振ってみた。跳んでもみた。千枚の水晶のどこにも、振り返す影はなかった。
en: Lumi waved. She tried a little jump. On a thousand faces of crystal, nothing waved back.

speaker: 1
bgm: pause
do: [face=4,id=1][memory=10]
ja: え？ [wait=0.6]……あれ。そういえば、いつから無いんだろう。
en: Huh? [wait=0.6]...That's funny. I can't think when I last had one.

speaker: 1
bgm: resume
do: [face=2,id=1]
ja: ま、まぶしい女の子ってことで！ さあ、先を急ごう！
en: W-well, I'm just that radiant! Come on, no dawdling!

speaker: 3
do: [move=ro,id=1,time=0.5]
ja: ……ふうん。
en: ...Hm.

speaker: 3
ja: 灯守。あの子、寝るときもランタンを消さないでしょ。……見ててあげて。わたしは寝てるから。
en: Lamplighter. She keeps that lantern lit even in bed, doesn't she? [wait=0.4]Keep an eye on her. Mine will be shut.
