bg: story_bg_village
bgm: story_calm
effect: fireflies
do: [chara_c=1,file=servant_1]

speaker: 1
ja: 村の灯りは全部で四百十二個。毎晩ひとつずつ、おやすみを言って回るんだ。
en: There are four hundred and twelve lamps in the village. Every night I go round and say goodnight to each one.

speaker: 1
ja: パン屋さんのはせっかち。橋のはさびしがり。あなたの家のは……
en: The baker's is impatient. The one on the bridge gets lonely. And the one at your house...

speaker: 1
do: [face=2,id=1]
ja: いちばん最後に回るの。あれを見ると、よく眠れるから。
en: I save that one for last. I sleep better after I've seen it.

speaker: 1
do: [face=4,id=1][shake,id=1,time=0.4]
ja: い、いい油を使ってるからだよ！ おやすみ！
en: B-because you use such good oil! Goodnight!
then: [move=ro,id=1,time=0.4]
