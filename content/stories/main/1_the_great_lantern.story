bg: story_bg_village
bgm: story_calm
do: [title=1,time=3,fade_time=1]

ja: 地の底の村、トモシビ谷。太陽を知らないこの村を、千年のあいだ<color=#ffd871>大ランタン</color>が照らしてきた。
en: Lanternhollow, a village under the earth. It has never seen the sun. For a thousand years, the <color=#ffd871>Great Lantern</color> has been enough.

do: [se=rumble][camera_shake]
ja: その火が今朝、[wait=0.5]ひとまわり小さくなった。
en: This morning, [wait=0.5]its flame grew smaller.

speaker: 1
do: [chara_lo=1,file=servant_1,face=4][move=c,id=1,time=0.5][voice=bright_005]
ja: いた！ あなたが新しい灯守だよね？ わたしはルミ。大ランタンの火の番をしてる魔女だよ。
en: There you are! You're the new lamplighter, right? I'm Lumi, the witch who minds the flame.

speaker: 1
do: [face=3,id=1]
ja: 洞窟の奥で、何かが光を吸い込んでるの。このままだと、村は真っ暗になっちゃう。
en: Something deep in the caves is drinking our light. If it goes on, the whole village will go dark.

speaker: 1
do: [face=1,id=1]
ja: いっしょに来てくれる？
en: Will you come down with me?
then: [selectPanel=StorySelectPanel2][selectButtonTitle=STORY_CHOICE_GO&STORY_CHOICE_ALONE][selectJumpLabel=go&alone][selectWait]

label: alone

speaker: 1
do: [face=4,id=1][shake,id=1,time=0.5]
ja: ひ、ひとりで！？ べ、べつに暗いのが怖いわけじゃないよ？ ただ……そう、荷物が多いの！
en: A-alone?! It's not that I'm scared of the dark! It's just... yes, I've got a lot to carry!

label: go

speaker: 1
bg: story_bg_1
do: [face=2,id=1][pose=2,id=1][se=door]
ja: 決まりだね！ 灯守には、こぼれた光を集める力があるの。足もとにたまる<color=#ffd871>光の玉</color>が見える？
en: That's settled, then! A lamplighter can gather spilled light. See the <color=#ffd871>balls of light</color> piling up at your feet?

speaker: 1
do: [move=l,id=1,time=0.4][scale=0.8,id=1,time=0.4][chara_ro=30,file=enemy_normal,scale=0.55][move=r,id=30,time=0.4][pose=3,id=1][face=1,id=1]
ja: 玉を<color=#ffd871>指でなぞる</color>と、魔物めがけて飛んでいくよ。足りなくなったら、<color=#ffd871>長押し</color>で呼び出して！
en: <color=#ffd871>Sweep across them</color> and they fly at the monster. When you run low, <color=#ffd871>press and hold</color> to call more!

speaker: 1
do: [face=2,id=1]
ja: それじゃ、しゅっぱーつ！ ……あ、先に歩いてくれる？
en: Off we go! [wait=0.4]...You first.
