/*
 * The kinds of action an event can have, with a table that pairs each value with its text.
 * ExcuteEvent switches on this value to pick the executor method, so a new kind needs an
 * enumerator, a table row and a case there.
 */
#pragma once
#include <utility>
#include <vector>

#include "engine/object/Fields.h"

namespace Orvo::EscapeFramework {

enum class EventType {
    // The default of a new GameEvent: ExcuteEvent returns from its default branch, so the event
    // does nothing and starts no followers.
    イベントの種類を設定してくださいまし = 0,
    // This kind and ADVイベント start their followers from a close callback, not when the executor
    // returns.
    メッセージWindowイベント = 1,
    ADVイベント = 2,
    BGMイベント = 3,
    SEイベント = 4,
    表示ー非表示イベント = 5,
    フラグイベント = 6,
    カウントイベント = 7,
    アイテムイベント = 8,
    シーン遷移イベント = 9,
    イメージ切り替えイベント = 10,
    スクリーンエフェクトイベント = 11,
    アイテム欄の表示ー非表示切り替え = 12,
    指定順番イベントをリセット = 13,
    指定順番イベントを追加 = 14,
    指定順番イベントの答え合わせ = 15,
    ステージ遷移先追加 = 16,
    ステージ遷移欄の表示ー非表示切り替え = 17,
};

}  // namespace Orvo::EscapeFramework

template <>
struct gh::EnumNames<Orvo::EscapeFramework::EventType> {
    using E = Orvo::EscapeFramework::EventType;
    static const std::vector<std::pair<const char*, E>>& Get() {
        static const std::vector<std::pair<const char*, E>> names{
            {"イベントの種類を設定してくださいまし", E::イベントの種類を設定してくださいまし},
            {"メッセージWindowイベント", E::メッセージWindowイベント},
            {"ADVイベント", E::ADVイベント},
            {"BGMイベント", E::BGMイベント},
            {"SEイベント", E::SEイベント},
            {"表示ー非表示イベント", E::表示ー非表示イベント},
            {"フラグイベント", E::フラグイベント},
            {"カウントイベント", E::カウントイベント},
            {"アイテムイベント", E::アイテムイベント},
            {"シーン遷移イベント", E::シーン遷移イベント},
            {"イメージ切り替えイベント", E::イメージ切り替えイベント},
            {"スクリーンエフェクトイベント", E::スクリーンエフェクトイベント},
            {"アイテム欄の表示ー非表示切り替え", E::アイテム欄の表示ー非表示切り替え},
            {"指定順番イベントをリセット", E::指定順番イベントをリセット},
            {"指定順番イベントを追加", E::指定順番イベントを追加},
            {"指定順番イベントの答え合わせ", E::指定順番イベントの答え合わせ},
            {"ステージ遷移先追加", E::ステージ遷移先追加},
            {"ステージ遷移欄の表示ー非表示切り替え", E::ステージ遷移欄の表示ー非表示切り替え},
        };
        return names;
    }
};
