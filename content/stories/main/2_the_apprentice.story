bg: story_bg_1
bgm: story_happy
do: [title=2,time=3,fade_time=1][chara_l=1,file=servant_1][chara_r=31,file=boss_duchess,scale=0.45,pos=1.4]

speaker: 31
ja: あら、溶けてしまうわ……。わたくしはただ、取られる前に灯りを隠しておきたかっただけなのに。
en: Oh, I'm melting... I only wished to hide a little light away, before it came for mine.

speaker: 1
do: [face=4,id=1]
ja: 取られる？ 誰に？
en: Before what came?

speaker: 31
ja: <color=#c9a2ff>灯喰らい</color>よ。灯りをひとつずつ覗きこんでは、「これじゃない」って呑んでしまうの。
en: The <color=#c9a2ff>Lighteater</color>. It peers into every lamp it finds, says "not this one", and swallows it.

speaker: 1
do: [face=1,id=1]
ja: 「これじゃない」？ おなかがすいてるなら、どれでもいいはずなのに。
en: "Not this one"? If it's hungry, you'd think any lamp would do.

speaker: 31
ja: さあ、存じませんわ。……それにしても、あなたの灯り、なんだか帰りたくなる色ね。お気をつけあそばせ。
en: I'm sure I couldn't say. But yours is the sort of light one might be homesick for. Do take care, dear.

do: [alpha=0,id=31,time=0.8][wait=0.9][chara=31,remove]

speaker: 2
do: [ro_chara=2,file=servant_2,face=3,pose=3][se=whoosh][move=r,id=2,time=0.3]
ja: そこまでだ、魔物め！ 見習い騎士カイ、ただいま参……[wait=0.8]
en: Halt, fiend! Kai the Apprentice Knight, reporting for...[wait=0.8]
then: [skip]

speaker: 2
do: [face=4,id=2][waitSpine]
ja: ……あれ？
en: ...Oh.

speaker: 1
do: [face=2,id=1]
ja: いま終わったところ。でも仲間は大歓迎！ 灯守の光に呼ばれた人は、<color=#ffd871>下僕</color>になって戦ってくれるんだって。
en: You just missed it. But we'd love the company! Those who answer a lamplighter's call fight as <color=#ffd871>Servants</color>.

speaker: 2
do: [face=1,id=2][pose=1,id=2]
ja: 騎士の心得、第一条。「呼ばれるまで待つべし」。……そこから読めばよかった。
en: Knight's Handbook, rule one: "Wait until you are called." [wait=0.3]I really should have started at the front.

speaker: 1
ja: <color=#ffd871>ガチャ</color>で呼んで、<color=#ffd871>下僕</color>の画面でデッキに入れてあげてね。誰が来るかは、お楽しみ！
en: Call them at the <color=#ffd871>Gacha</color>, then add them to your deck on the <color=#ffd871>Servant</color> screen. Who will turn up? That's the fun part!
