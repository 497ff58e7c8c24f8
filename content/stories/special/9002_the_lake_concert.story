bg: story_bg_lake
bgm: story_calm
do: [skipFadeIn][label][chara_l=19,file=servant_19,face=2][chara_r=12,file=servant_12,face=4]
do: [effect=fireflies][voice=gentle_005][wait=0.6][fadeIn,time=1.5]

speaker: 19
ja: 今夜は湖の音楽会。でも困ったわ、客席が魔物でいっぱいなの。
en: Tonight is the lake concert, and what a bother: every seat has a monster in it.

speaker: 12
do: [tint,id=12,time=1,alpha=1]
ja: ご、ごめんなさい。わたしが招待状を配ったら、みんな逃げずに受け取ってくれたので、うれしくて……。
en: I-I'm so sorry. I was handing out invitations, and they were the only ones who didn't run away...

speaker: 19
do: [face=1,id=19]
ja: あら、ならお客様ね。ただ、あの子たち、拍手のかわりに噛みつくのよ。
en: Why, then they're our guests. Only they do tend to bite instead of clapping.

speaker: 19
do: [face=2,id=19][pose=2,id=19][face=2,id=12]
ja: 灯守さん、一曲終わるまでに、できるだけたくさん「ご案内」してくださる？
en: Lamplighter, would you show as many of them out as you can before the song ends?
