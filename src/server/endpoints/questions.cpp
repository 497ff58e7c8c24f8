// The question box: players send questions, and the operator publishes some with a reply in a writer's voice.

#include <fmt/format.h>

#include "server/endpoints/bans.h"

namespace server {
namespace {

// Moves a question through two tables: Ask stores it in waiting_questions, and Answer takes it out
// and hands it to Publish, which writes the row that players read. AddAnswer reaches Publish with
// no waiting question behind it. GetAll, GetOwn and Search share PageOf and differ in the word and
// the asker they pass. Categories, writers and faces come from question_filters.json, and an
// answer stores its category and writer as positions in those lists, counted from 1.
constexpr Sql schema = R"(
    CREATE TABLE waiting_questions (id INTEGER PRIMARY KEY AUTOINCREMENT, user_id INTEGER NOT NULL, body TEXT NOT NULL);
    CREATE TABLE answers (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        user_id INTEGER,
        category INTEGER NOT NULL,
        writer INTEGER NOT NULL,
        question_text TEXT NOT NULL,
        reply_text TEXT NOT NULL,
        reply_icon TEXT NOT NULL);
    CREATE TABLE writer_support (writer INTEGER PRIMARY KEY, points INTEGER NOT NULL))";

constexpr int pageSize = 10;
// Sets the length of GetSupport's list and the range of SetSupport. Publish goes by the number of
// faces in question_filters.json instead, so the two should change together.
constexpr int writerCount = 4;
// Bounds a search word as well as a question.
constexpr int maxQuestionLength = 200;
constexpr int maxReplyLength = 1000;
// Does two jobs: given to PageOf it turns off the filter by asker, which tests for a number below
// 0, and stored by AddAnswer it marks an entry that no player asked for.
constexpr int nobody = -1;

/// The lists "category" and "writer", and each writer's "face".
Json Filters(const Context& context) {
    return ReadContentJson(context, "question_filters.json");
}

/// Newest first. An empty word and `nobody` narrow nothing.
Response PageOf(Context& context, const Fields& query, std::string_view word, int asker) {
    // A category or writer of 0 matches all of them. instr finds an empty word at position 1 of
    // any text, even an empty one, so every row passes; another word is matched exactly, with
    // case, and % or _ have no special meaning. Page 1 skips no rows and page 3 skips 20.
    return Response::Of(context.db.List(R"(
        SELECT id, 'question' AS question_type, 0 AS is_fix_top,
               json_object('question_text', question_text, 'reply_text', reply_text, 'reply_icon', reply_icon) AS body_json
        FROM answers
        WHERE ?1 IN (0, category) AND ?2 IN (0, writer) AND (?3 < 0 OR user_id = ?3)
              AND (instr(question_text, ?4) OR instr(reply_text, ?4))
        ORDER BY id DESC LIMIT ?5 OFFSET ?5 * (?6 - 1))",
                                        query.Int("category"), query.Int("writer"), asker, word, pageSize,
                                        query.Int("page", 1)));
}

Response GetAll(Context& context, const Request& request) {
    return PageOf(context, request.fields, "", nobody);
}

// Searches published answers, so a player's question that is still waiting or was dismissed does
// not appear here.
Response GetOwn(Context& context, const Request& request) {
    return PageOf(context, request.fields, "", request.fields.UserId());
}

Response Search(Context& context, const Request& request) {
    return PageOf(context, request.fields, request.fields.RequiredText("word", maxQuestionLength), nobody);
}

Response GetFilters(Context& context, const Request&) {
    const Json filters = Filters(context);
    // Without the filters the game gets an empty object, not one with two null lists.
    if (filters.IsNull()) return Response::Of(Json::Object({}));
    return Response::Of(Json::Object({{"category", filters["category"]}, {"writer", filters["writer"]}}));
}

Response GetSupport(Context& context, const Request&) {
    Json points = Json::Array();
    // The array carries points alone and a writer is known by position, so each one needs an entry
    // even if SetSupport has stored no row for that writer.
    for (int writer = 1; writer <= writerCount; ++writer) {
        points.Add(context.db.Value("SELECT points FROM writer_support WHERE writer = ?", writer).AsInt());
    }
    return Response::Of(Json::Object({{"data", points}}));
}

Response Ask(Context& context, const Request& request) {
    // The ban is checked before the INSERT, so a banned player's text does not reach the waiting
    // list.
    RefuseIfBanned(context, request.fields.UserId(), "question");
    context.db.Run("INSERT INTO waiting_questions VALUES (NULL, ?, ?)", request.fields.UserId(),
                   request.fields.RequiredText("body", maxQuestionLength));
    return Response::Done();
}

// The writer's number does two things here: it is stored for the filter in PageOf, and it picks
// the face shown beside the reply.
std::string Publish(Context& context, const Fields& fields, std::string_view question, int asker) {
    const Json filters = Filters(context);
    // The upper bound is the length of the list in the file, so an accepted number has an item
    // behind it: with four faces, writer runs from 1 to 4.
    const auto choice = [&](const char* field, const char* list) {
        return fields.Int(field, 1, static_cast<int>(filters[list].Items().size()));
    };
    // Measured against face and not against the list of writers, because the number is used below
    // to index face, where writer 1 is item 0.
    const int writer = choice("writer", "face");
    // The face is copied into the row, so a later change to the file leaves published answers as
    // they were.
    const Json id =
        context.db.Value("INSERT INTO answers VALUES (NULL, ?, ?, ?, ?, ?, ?) RETURNING id", asker,
                         choice("category", "category"), writer, question, fields.RequiredText("reply", maxReplyLength),
                         filters["face"].Items()[static_cast<std::size_t>(writer - 1)].AsString());
    return fmt::format("Published answer {}.", id.AsInt());
}

/// Takes it off the waiting list.
Json TakeQuestion(Context& context, const Fields& fields) {
    // RETURNING hands back the row that the DELETE removes, so one statement both finds the
    // question and takes it off the list.
    Json question = context.db.First("DELETE FROM waiting_questions WHERE id = ? RETURNING *", fields.Int("id"));
    if (question.IsNull()) throw Refusal("There is no such question");
    return question;
}

std::string Answer(Context& context, const Fields& fields) {
    const Json question = TakeQuestion(context, fields);
    // The asker goes along with the text, which is what makes the answer turn up in that player's
    // GetOwn.
    return Publish(context, fields, question["body"].AsString(), question["user_id"].AsInt());
}

std::string Dismiss(Context& context, const Fields& fields) {
    // The returned row is dropped, so neither the text nor its asker is kept.
    TakeQuestion(context, fields);
    return "Dismissed.";
}

std::string AddAnswer(Context& context, const Fields& fields) {
    // The question is read with Text and not RequiredText, since an entry may stand without a
    // question above it.
    return Publish(context, fields, fields.Text("question", maxQuestionLength), nobody);
}

std::string RemoveAnswer(Context& context, const Fields& fields) {
    if (context.db.Run("DELETE FROM answers WHERE id = ?", fields.Int("id")) == 0)
        throw Refusal("There is no such answer");
    return "Removed.";
}

std::string SetSupport(Context& context, const Fields& fields) {
    // Replaces the writer's row and does not add to it: 5 and then 3 leave 3.
    context.db.Run("INSERT OR REPLACE INTO writer_support VALUES (?, ?)", fields.Int("writer", 1, writerCount),
                   fields.Int("points"));
    return "Set.";
}

std::string ListAll(Context& context, const Fields&) {
    // The filters are printed as the file holds them, without numbers. The operator counts along
    // each list, the first item being 1, to get the category and writer for question-answer.
    std::string lines = "Categories and writers, each counted from 1:\n" + Filters(context).Dump() + "\nAnswers:";
    for (const Json& row : context.db.Rows("SELECT id, question_text FROM answers")) lines += "\n" + row.Dump();
    lines += "\nWaiting questions:";
    for (const Json& row : context.db.Rows("SELECT * FROM waiting_questions")) lines += "\n" + row.Dump();
    return lines;
}

// Sample answers go through AddAnswer, so they have no asker and show up in no player's own list.
void AddSamples(Context& context) {
    RunForSamples(context, "answers.json", AddAnswer);
    RunForSamples(context, "writer_support.json", SetSupport);
}

} // namespace

Family QuestionFamily() {
    const Command::Argument id{"id", "As question-list shows it"};
    const Command::Argument category{"category", "Its number, from 1"};
    // The 4 is written out here and must be changed along with writerCount.
    const Command::Argument writer{"writer", "Who speaks, from 1 to 4"};
    const Command::Argument reply{"reply", "What the writer says"};
    return {
        .name = "questions",
        .schema = {schema},
        .routes =
            {
                {Method::Get, "/question_get", GetAll},
                {Method::Get, "/question_getFromUserId", GetOwn},
                {Method::Post, "/question_search", Search},
                {Method::Get, "/question_getFilterList", GetFilters},
                {Method::Get, "/questionSupport_getRankList", GetSupport},
                {Method::Post, "/question_postUserQuestion", Ask},
            },
        .commands =
            {
                {"question-list",
                 "List the categories, the writers, the answers and the waiting questions",
                 {},
                 ListAll},
                {"question-answer", "Publish a waiting question with a reply", {id, category, writer, reply}, Answer},
                {"question-dismiss", "Drop a waiting question", {id}, Dismiss},
                {"answer-add",
                 "Publish an entry that no player asked for",
                 {category, writer, reply, {"--question", "A question to show above it"}},
                 AddAnswer},
                {"answer-remove", "Withdraw a published entry", {id}, RemoveAnswer},
                {"writer-support",
                 "Set a writer's points in the support ranking",
                 {writer, {"points", "From 0"}},
                 SetSupport},
            },
        .addSamples = AddSamples,
    };
}

} // namespace server
