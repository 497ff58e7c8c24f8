bg: story_bg_forge
bgm: story_happy
do: [chara_l=22,file=servant_22,face=2,pose=3][chara_r=3,file=servant_3]

speaker: 22
ja: 宝の点呼をとるぞ！ 金貨、三万枚！ 王冠、十二個！ 猫、一匹！
en: Time to count my hoard! Thirty thousand gold coins! Twelve crowns! One cat!

speaker: 3
ja: ……わたし、宝じゃない。
en: ...I'm not treasure.

speaker: 22
do: [face=1,id=22][pose=1,id=22]
ja: 失くしたら泣くものを、竜は宝と呼ぶのだ。ゆえにお前は宝だ。異議は認めん。
en: To a dragon, treasure is whatever she would cry to lose. Therefore you are treasure. No objections.

speaker: 3
do: [face=2,id=3]
ja: ……金貨の上、あったかいから。今日だけ。
en: ...The coins are warm. Just for today, then.
