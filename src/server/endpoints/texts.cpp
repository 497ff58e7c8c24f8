// Texts that the game asks for by name. What the operator has not set comes from the content's `server/texts.json`, in
// the player's language: sharing fails without its text, so these are no mere samples. The operator sets one text for
// all players.

#include "server/family.h"

namespace server {
namespace {

constexpr Sql schema = "CREATE TABLE texts (type TEXT PRIMARY KEY, text TEXT NOT NULL)";

Response GetText(Context& context, const Request& request) {
    const std::string type = request.fields.RequiredText("type");
    Json text = context.db.Value("SELECT text FROM texts WHERE type = ?", type);
    if (text.IsNull()) {
        const Json builtIn = ReadContentJson(context, "texts.json")[type];
        text = builtIn.IsObject() ? builtIn[request.fields.Language()] : builtIn;
    }
    if (text.IsNull()) throw Refusal("There is no such text", http::notFound);
    return Response::Text(text.AsString());
}

std::string SetText(Context& context, const Fields& fields) {
    context.db.Run("INSERT OR REPLACE INTO texts VALUES (?, ?)", fields.OneOf("type", {"share1", "share1_dialog"}),
                   fields.RequiredText("text"));
    return "The text is set.";
}

} // namespace

Family TextFamily() {
    return {
        .name = "texts",
        .schema = {schema},
        .routes = {{Method::Get, "/text_index", GetText}},
        .commands = {{"text",
                      "Change a text of the sharing dialog",
                      {{"type", "share1 (what is shared) or share1_dialog (the invitation)"}, {"text", "The new text"}},
                      SetText}},
    };
}

} // namespace server
