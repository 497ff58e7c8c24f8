bg: story_bg_1
bgm: story_happy
do: [c_chara=1,file=servant_1,face=4]

speaker: 1
ja: わっ、入り口だ！ これが転生かあ……。コインはからっぽ、足はぜんぜん疲れてない。
en: Whoa, the entrance! So that's a Rebirth. Empty purse, and my feet don't hurt at all.

speaker: 1
do: [face=1,id=1]
ja: ろうそくは、火を移しても同じ火でしょ？ 仲間も秘宝も、ちゃんと残ってるよ。
en: Light one candle from another, and it's still the same flame. Your Servants and Artifacts are all still here.

speaker: 1
do: [face=2,id=1][pose=3,id=1]
ja: 持ち帰った<color=#ffd871>レリック</color>でみんなを強化しよう。さっきの壁なんて、ひとっ飛びだよ！
en: Spend those <color=#ffd871>Relics</color> to level them up, and we'll sail right past that wall!
