bg: story_bg_forge
bgm: story_tense
do: [chara_l=1,file=servant_1,face=4][chara_r=14,file=servant_14]

speaker: 14
ja: 警告。コノ先ノ試練ハ、時間制限ツキ。一秒ノ遅刻モ認メラレマセン。
en: WARNING. The trial ahead is timed. Lateness of even one second will not be excused.

speaker: 1
ja: 誰がこんな場所を作ったの？
en: Who would build a place like this?

speaker: 14
ja: 初代ノ灯守デス。「自分ヨリ深ク行ケル者ヲ待テ」ト。九百九十九年ト三日、待チマシタ。
en: The first lamplighter. "Wait for one who can go further than I," she said. I have waited 999 years and three days.

speaker: 14
do: [face=2,id=14][bgmCrossFade=story_happy]
ja: ……本当ハ、少シ退屈デシタ。来テクレテ、ウレシイ。サア、ゼンマイヲ巻イテクダサイ。
en: ...It was a little dull. I am glad that you came. Now wind me up, please, and I shall start the clock.
