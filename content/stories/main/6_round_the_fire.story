bg: story_bg_lake
bgm: story_calm
effect: fireflies
do: [title=6,time=3,fade_time=1][chara_l=2,file=servant_2][chara_r=10,file=servant_10,face=2]

speaker: 10
ja: 提督を沈めるとはやるね！ あたしはマリナ。七つの海を股にかける予定の大海賊さ。
en: You sank the Admiral! I'm Marina, terror of the seven seas. [wait=0.3]As soon as I find one.

speaker: 10
do: [face=1,id=10]
ja: 灯喰らいなら、十年前にこの湖を渡っていったよ。あの頃は猫くらいの大きさで、ずっと泣いてた。
en: The Lighteater? It crossed this lake ten years ago. No bigger than a cat, back then, and crying all the way.

speaker: 10
ja: 舟に乗せてやろうとしたんだけどね。舳先のランプをじいっと見て、首を振って、泳いでいっちまった。
en: I offered it a ride. It took a long look at the lamp on my bow, shook its head, and swam off.

speaker: 2
do: [face=4,id=2]
ja: ここまでに魔物を[log=enemy_normal]匹も倒してきたけど、泣くやつなんていなかったよ。
en: We've beaten [log=enemy_normal] monsters to get here, and not one of them cried.

do: [move=lo,id=2,time=0.6][move_x=ro,id=10,time=0.6][wait=0.6][chara_c=1,file=servant_1][alpha=0,id=1][alpha=1,id=1,time=0.8]
ja: その夜。みんなが眠っても、ルミはランタンを抱えて起きていた。
en: That night, long after the others slept, Lumi sat up with her arms around her lantern.

speaker: 1
ja: ねえ、灯守さん。あなたにも、怖いものってある？
en: Lamplighter? Is there anything you're afraid of?
then: [selectPanel=StorySelectPanel3][selectButtonTitle=STORY_CHOICE_PLENTY&STORY_CHOICE_NOTHING&STORY_CHOICE_BREAKFAST][selectJumpLabel=plenty&nothing&breakfast][loop]

label: plenty

speaker: 1
do: [face=2,id=1]
ja: そっか。それでもここまで来たんだ。……すごいね。
en: Really? And you still came all this way. That's something.

do: [jumpLabel=confession]

label: nothing

speaker: 1
do: [face=3,id=1]
ja: うそ。ボスの残り時間が3秒のとき、すごい顔してるよ。
en: Liar. You should see your face when a boss has three seconds left.

do: [jumpLabel=confession]

label: breakfast

speaker: 1
do: [face=2,id=1]
ja: あはは！ それは、メイベルがそばにいるときだけ心配すればいいよ。
en: Ha! That's only dangerous when Mabel's around.

label: confession

speaker: 1
do: [face=1,id=1][memory=65]
ja: わたしはね、暗いのが怖い。[wait=0.5]……言っちゃった。みんなには内緒だよ。
en: I'm afraid of the dark. [wait=0.5]There, I said it. Don't tell the others.

speaker: 3
mouths:
ja: 知ってる。
en: We know.
