bg: story_bg_abyss
bgm: story_tense
do: [title=8,time=3,fade_time=1][chara_l=1,file=servant_1][chara_r=24,file=servant_24,face=2]

speaker: 24
ja: やあ、時間どおりだ。ぼくはノクス。この話の結末を知っている。教えないけどね。
en: Right on time. I'm Nox. I know how this ends, and no, I won't tell you.

speaker: 1
do: [face=3,id=1]
ja: 何度会いに行っても、あの子は逃げちゃうの。こんなに明るく照らして探してるのに！
en: Every time I get close, it runs. And I'm shining as hard as I can, so it can find me!

speaker: 24
do: [face=1,id=24]
ja: では問題。きみは影に、どこへ入るなと命じたんだっけ？
en: A riddle, then. Where exactly did you forbid it to go?

speaker: 1
do: [face=4,id=1][memory=99]
ja: ……わたしの、灯りの中。
en: ...Into my light.

speaker: 24
ja: いい子だよ、あれは。まだ約束を守っている。会いたければ、きみが灯りの外へ出るしかない。
en: Such an obedient thing; it is still keeping its word. If you want to meet, you will have to step outside the light.

speaker: 1
ja: 呪文を取り消すんじゃ、だめなの？ ここから大声で「もういいよ」って。
en: Can't I just take the spell back? Shout "come home" from here?

speaker: 24
ja: 明るいところから言う「ごめん」は、暗いところまで届かないんだ。星だって、夜にならなきゃ見えないだろう？
en: A sorry said in the light doesn't carry far into the dark. Even the stars have to wait for night to be noticed.

speaker: 1
bgm: story_sad
do: [face=1,id=1]
ja: ランタンを、消すってこと？ [wait=0.6]……むり。むりだよ。
en: You mean, put out my lantern? [wait=0.6]I can't. I can't do that.

speaker: 2
do: [move=ro,id=24,time=0.6][chara_ro=2,file=servant_2,face=2,pose=2][move=r,id=2,time=0.6]
ja: 騎士の心得、最後のページ。「怖くない者に、勇気は出せない」。やっと読み終わったんだ。
en: Knight's Handbook, last page: "Only the frightened can be brave." I finally finished it.

speaker: 2
do: [pose=1,id=2]
ja: ぼくなんか、毎日怖いよ。だからルミは、ぼくの知ってる誰よりも勇敢になれる。十年ぶん、ためてあるんだから。
en: I'm scared every single day. But you've been saving up for ten years. You could be braver than anyone I know.

speaker: 1
do: [face=2,id=1]
ja: ……ありがと。もう少しだけ、いっしょに歩いて。着くまでには、決めるから。
en: ...Thank you. Walk with me a little further. I'll be ready by the time we get there.
