#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/record.h"
#include "engine/scene/singleton_component.h"

class QuestionMenuDialog;

/// One published entry.
struct QuestionData {
    int id = 0;
    /// Only "question" is shown.
    std::string question_type;
    /// A `QuestionCommentData`.
    std::string body_json;
    int is_fix_top = 0;
    RECORD_FIELDS(id, question_type, body_json, is_fix_top)
};

struct QuestionCommentData {
    int id = 0;
    /// Empty when the writer speaks unasked.
    std::string question_text;
    std::string reply_text;
    /// The writer's face, under "Sprite/".
    std::string reply_icon;
    RECORD_FIELDS(id, question_text, reply_text, reply_icon)
};

/// The names of the filters' choices. A request names one by its place, from 1; 0 is all of them.
struct QuestionFilterData {
    std::vector<std::string> category;
    std::vector<std::string> writer;
    RECORD_FIELDS(category, writer)
};

struct QuestionSupportRankingPointData {
    /// In the writers' fixed order.
    std::vector<int> data;
    RECORD_FIELDS(data)
};

/// The question box, where four servants answer players' questions, in Japanese only. This is its button beside the
/// battle and its client. The requests end with the scene, not with the caller, so `Guard` their callbacks.
class QuestionManager final : public SingletonComponent<QuestionManager> {
public:
    /// Every published entry, or those that the player asked.
    enum class LIST_TYPE { ALL, USER_ID };
    using ListCallback = std::function<void(const std::vector<QuestionData>&)>;

    static void Get(LIST_TYPE listType, int page, int category, int writer, ListCallback callback);
    static void Search(std::string_view word, int page, int category, int writer, ListCallback callback);
    static void GetFilterData(std::function<void(const QuestionFilterData&)> callback);
    static void GetSupportRankingData(std::function<void(const QuestionSupportRankingPointData&)> callback);
    static void Post(std::string_view body, std::function<void(bool isPosted)> callback = {});

    void OnQuestionMenuButtonClick();

private:
    void OnStart() override;

    /// Hidden between openings, so that it keeps its filters.
    Handle<QuestionMenuDialog> dialog;
};
