bg: story_bg_village
bgm: story_finale
effect: fireflies
do: [title=10,time=3,fade_time=1][chara_l=1,file=servant_1,face=2][chara_r=33,file=lumi_shadow]

ja: 大ランタンは、前よりも明るく燃えている。村では年に一度、灯りを消して土ボタルを見る祭りが始まった。
en: The Great Lantern burns brighter than ever. Once a year now, the village puts out its lamps to watch the glow-worms.

ja: カイは心得を最初から読み直している。ソラは焼き菓子の屋台に三度並んだ。ネムは、いちばん暖かい屋根の上だ。
en: Kai is rereading his Handbook, from the front. Sora has queued for biscuits three times. Nem has found the warmest roof.

speaker: 1
ja: 暗いのは、まだちょっと怖いよ。でも、ふたりで怖がると半分になるんだ。
en: I'm still a bit afraid of the dark. But with two of us to be afraid, it only comes to half each.

speaker: 33
do: [face=2,id=33]
ja: 灯守サン、[log=ball_normal]コモ、玉ヲ投ゲテクレタ。ゼンブ、当タッタ。イタカッタ。
en: The lamplighter threw [log=ball_normal] balls of light at me. Every one hit. They stung.

speaker: 1
do: [face=4,id=1]
ja: そ、それは本当にごめん。でもあなたも、村じゅうのランプに謝るんだよ？
en: W-we're very sorry about that. But you owe an apology to every lamp in the village.

speaker: 1
do: [face=1,id=1]
ja: 洞窟には、この子が落とした闇のかけらがまだ残ってる。それに、あの穴、もっと下まで続いてるんだって。
en: There are still scraps of her darkness loose in the caves. And she says they go down a lot further.

speaker: 1
mouths: 1 33
do: [face=2,id=1][pose=2,id=1][pose=2,id=33]
ja: 行こう、灯守さん。今度はわたしたちが先を歩くよ！
en: Come on, lamplighter. This time, we'll go first!

do: [fadeOut=white,time=2][storyEnd]
