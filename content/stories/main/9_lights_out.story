bg: story_bg_abyss
bgm: story_sad
do: [title=9,time=3,fade_time=1][chara_l=1,file=servant_1][chara_r=32,file=boss_eclipse,scale=0.45,pos=1.1]

ja: 灯喰らいは、もう逃げなかった。灯りの輪のすぐ外で、じっとうずくまっていた。
en: The Lighteater did not run this time. It crouched just outside the circle of the lantern, and waited.

speaker: 1
ja: 灯守さん。手、つないでてくれる？ [wait=0.6]……うん。いくよ。
en: Lamplighter, would you hold my hand? [wait=0.6]...Right. Here goes.

do: [se=whoosh][bgmFadeOut][fadeOut,time=1.5][alpha=0,id=1][chara=32,remove][bg=black][fadeIn,time=0.2]
ja: 十年ぶりの、ほんとうの暗闇だった。
en: It was the first real darkness she had seen in ten years.

speaker: 1
ja: ひとつ、ふたつ、みっつ……。だいじょうぶ。まだ立ってる。[wait=0.5]……ねえ。そこに、いる？
en: One, two, three... All right. Still standing. [wait=0.5]...Hello? Are you there?

speaker: 33
ja: ……イル。ココハ、灯リノ、ソト。ヤクソク、ヤブッテナイ。
en: ...Here. This is outside the light. I didn't break my promise.

speaker: 1
ja: ……ごめんね。あなたが怖かったんじゃないの。夜が怖くて、いちばん近くにいたあなたのせいにしたの。
en: I'm sorry. It was never you I was afraid of. I was afraid of the night, and you were the nearest thing to blame.

speaker: 33
do: [textSpeed=0.08]
ja: ……ワタシモ、クライノ、コワカッタ。
en: ...I was scared of the dark too.

speaker: 33
ja: ダカラ、灯リヲ、アツメタ。デモ、ドレモ、アッタカクナカッタ。
en: So I gathered all the lights. But none of them was warm.

speaker: 1
do: [textSpeed=normal][memory=100]
ja: そっか。そうだよね、わたしだもんね。[wait=0.6]……帰ろう。わたしの灯りに、入っておいで。
en: Of course you were. You're me. [wait=0.6]Let's go home. Come into my light.

ja: マッチを擦る音がした。三本目で、ようやく火がついた。
en: A match scraped in the dark. It took her three tries.

effect: fireflies
do: [se=prestige][fadeOut=white,time=1][bg=story_bg_abyss][bgm=story_finale][alpha=1,id=1][face=2,id=1][chara_r=33,file=lumi_shadow,face=2][fadeIn=white,time=2]
ja: 呑みこまれていた十年ぶんの光が、星のようにほどけて昇っていった。あとには、小さな影がひとつ。
en: Ten years of swallowed light came loose and rose like stars. What remained was one small shadow.

speaker: 33
do: [pose=2,id=33]
ja: ミトン、カエシテ。
en: Can I have my mitten back?

speaker: 1
ja: それ、わたしのだよ！
en: That's my mitten!
