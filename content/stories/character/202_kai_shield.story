bg: story_bg_mine
bgm: story_calm
do: [chara_l=2,file=servant_2][chara_r=9,file=servant_9,face=3]

speaker: 2
ja: 親方、ぼくの盾は魔法の盾なんだ。どんなにへこんでも、朝には直ってる！
en: Master Brom, my shield is enchanted! However badly I dent it, it's good as new by morning!

speaker: 9
ja: ふん。そりゃよかったな。[wait=0.4]……ふああ。
en: Hmph. Lucky you. [wait=0.4]...Yaaawn.

speaker: 9
do: [face=1,id=9]
ja: 妙な盾だ。へこむのは決まって端っこだ。隣のやつをかばわなきゃ、あんな所には当たらん。
en: Odd shield. Always dented at the edge. You only get hit there when you're covering someone else.

speaker: 2
do: [face=4,id=2]
ja: なんで知ってるの？
en: How do you know that?

speaker: 9
do: [face=2,id=9]
ja: ……魔法だ。寝ろ、騎士どの。
en: ...Magic. Go to bed, sir knight.
