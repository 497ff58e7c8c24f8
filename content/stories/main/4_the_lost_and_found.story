bg: story_bg_mine
bgm: story_happy
do: [title=4,time=3,fade_time=1][l_chara=1,file=servant_1][r_chara=4,file=servant_4]

speaker: 4
ja: ソラだ。この坑道で引き返す者を、もう百人は見送った。お前たちも、じきに壁に当たる。
en: Sora. I have watched a hundred people turn back at this mine. You will meet your wall soon enough.

speaker: 1
ja: だいじょうぶ。灯守には<color=#ffd871>転生</color>があるもん。入り口からやり直すたびに、前より強く灯るんだよ。
en: That's fine. A lamplighter has <color=#ffd871>Rebirth</color>. Each time we start again from the door, we burn brighter.

speaker: 4
ja: 集めた<color=#ffd871>レリック</color>で仲間を鍛え、また潜るのか。……気の長い話だ。
en: So you bring back <color=#ffd871>Relics</color>, train your companions, and go down again. [wait=0.3]A patient way to fight.

speaker: 4
ja: ならば渡しておく。掘削機が奥から掘り出した。灯喰らいが、大事そうに抱えていたものだ。
en: Then take this. The digger brought it up from below. The Lighteater had been holding it, very carefully.

bgm: story_sad
do: [se=decision8]
ja: それは、子ども用の小さなミトンだった。片方だけ。紫色で、星の刺繍がある。
en: It was a child's mitten. Just the one: violet, with a star stitched on the back.

speaker: 1
do: [face=4,id=1][memory=30]
ja: ……これ、もう片方、うちにある。
en: ...I have the other one at home.

speaker: 4
ja: どこで失くした？
en: Where did you lose it?

speaker: 1
do: [face=1,id=1]
ja: わかんない。ある朝起きたら片方なくて、わたし、一日じゅう泣いてたんだって。
en: I don't know. One morning it was gone, and they say I cried the whole day.

speaker: 1
ja: へんだよね。たかがミトンで、そんなに泣くかなあ。
en: Silly, isn't it? Who cries that much over a mitten?

speaker: 4
ja: 同行しよう。放ってはおけん。[wait=0.5]……そのかばんから、焼き菓子の匂いがするのとは無関係だ。
en: I will come with you. I cannot leave this be. [wait=0.5]It has nothing to do with the biscuits in your bag.
