/*
 * Reads a story line by line in both languages and judges each tag against what the earlier ones
 * have set up. CheckScript moves two ScriptReader objects along in step. For each line, ReadLine
 * checks the columns, then passes the body to ReadBody, which cuts out the tags for ReadTag and
 * its handlers. They report through Require into one list that is emptied after each line, while
 * the actors and the open choice carry over, so the lines must come in story order.
 */
#include "content_check/script_check.h"

#include <algorithm>

#include "content_check/content_check.h"
#include "engine/core/files.h"
#include "engine/core/number_text.h"
#include "engine/core/text.h"
#include "engine/text/markup.h"
#include "story/flow/story_master.h"
#include "story/script/story_assets.h"
#include "story/script/story_commands.h"

namespace {

bool IsAnyOf(std::string_view word, std::initializer_list<std::string_view> words) {
    return std::ranges::find(words, word) != words.end();
}

/// Walks a story in one language, keeping track of the actors and the choice that its tags have set up so far.
class ScriptReader final {
public:
    ScriptReader(ContentCheck& check, std::span<const StoryMaster* const> lines) : check(check), laterLines(lines) {}

    /// The faults of the next line.
    std::vector<std::string> ReadLine(std::string StoryMaster::*language) {
        const StoryMaster& line = *laterLines.front();
        // The line is taken off before its tags are read, so a jump to its own label or to an
        // earlier one finds nothing. The span must not be empty here, which the loop in
        // CheckScript ensures.
        laterLines = laterLines.subspan(1);
        if (!line.bg_sprite.empty()) Background(line.bg_sprite);
        if (!line.effect_prefab.empty()) Effect(line.effect_prefab);
        // These words steer the music that is playing and name no clip, so looking for a file such
        // as stop.ogg would give a false fault.
        if (!IsAnyOf(line.bgm, {"", "stop", "pause", "resume", "fadeout"})) Sound("BGM", line.bgm);
        if (line.speaker_name_id != 0) TextKey(fmt::format("STORY_CHARACTER_{}", line.speaker_name_id));
        // The three texts are joined only to ask at once whether all are empty. The speaker is a
        // number with 0 for none, so it gets a test of its own.
        Require(line.label.empty() || (line.bg_sprite + line.effect_prefab + line.bgm).empty(),
                "a jump would skip what stands beside the label");
        Require(line.label.empty() || line.speaker_name_id == 0, "a jump would skip the speaker beside the label");
        ReadBody(line.*language);
        // Hands over the faults and leaves an empty list for the next line. The figures and the
        // choice stay, as a later line may build on them.
        return std::exchange(faults, {});
    }

private:
    // What the tags of a choice have added up to so far. The counts may grow over several lines
    // until selectWait or loop compares and clears them.
    struct Choice {
        std::size_t buttons = 0;
        std::size_t titles = 0;
        std::size_t labels = 0;
    };

    // Notes a fault and carries on, so one line can yield several. Callers therefore go on with a
    // value that has failed and must cope with it, as Face does with an empty drawing.
    void Require(bool holds, std::string fault) {
        if (!holds) faults.push_back(std::move(fault));
    }

    void ReadBody(const std::string& body) {
        StoryTagParser parser;
        std::string words;
        for (std::size_t at = 0; at < body.size();) {
            const std::size_t length = parser.Parse(body, at);
            if (parser.Result) {
                ReadTag(*parser.Result);
            } else {
                words += body[at];
            }
            // Moves past the tag just read. At least one byte is taken even if the parser reports
            // a length of 0, or the loop would never end.
            at += std::max<std::size_t>(length, 1);
        }
        // By now the parser has taken out the tags and StripMarkup the markup it knows, so a
        // bracket that is left belongs to neither.
        Require(StripMarkup(words).find_first_of("[]<>") == std::string::npos, "a stray bracket, or unknown markup");
    }

    // Tags that may carry parameters come first, each read through its own command type. What gets
    // past them must have no parameters and is judged by its value alone. Where a call is cast to
    // void, it is made for the faults it reports, and the figure or command it returns is not
    // needed.
    void ReadTag(const StoryCommand& command) {
        const auto& [tag, value] = command.MainTag;
        if (CharacterCommand::IsCharacterTag(tag)) return Entrance(command);
        if (tag == "face") return Face(Actor<FaceCommand>(command), FaceCommand(command).Face);
        if (tag == "pose") return Pose(Actor<PoseCommand>(command), PoseCommand(command).Pose);
        if (IsAnyOf(tag, {"move", "move_x", "move_y"})) return void(Actor<MoveCommand>(command));
        if (tag == "order") return void(Actor<OrderCommand>(command));
        if (tag == "alpha") return void(Actor<AlphaCommand>(command));
        if (tag == "tint") return void(Actor<TintCommand>(command));
        if (tag == "scale") return void(Actor<ScaleCommand>(command));
        if (tag == "shake") return void(Actor<ShakeCommand>(command));
        if (tag == "camera_shake") return void(Typed<CameraShakeCommand>(command));
        if (IsAnyOf(tag, {"fadeIn", "fadeOut"})) return void(Typed<FadeCommand>(command));
        if (tag == "title") return Title(Typed<TitleCommand>(command).TitleId);
        Require(!command.HasSubCommands(), tag + " takes no parameters");
        ReadPlainTag(tag, value);
    }

    void ReadPlainTag(const std::string& tag, const std::string& value) {
        if (tag == "bg") return Background(value);
        if (tag == "effect") return Effect(value);
        if (tag == "voice") return Sound("VOICE", value);
        if (tag == "se") return Sound("SE", value);
        if (IsAnyOf(tag, {"bgm", "bgmCrossFade"})) return Sound("BGM", value);
        if (tag == "jumpLabel") return Label(value);
        // Any word that starts with "select" goes along, so a misspelt one is reported by the last
        // branch of ReadChoiceTag.
        if (tag.starts_with("select") || tag == "loop") return ReadChoiceTag(tag, value);
        if (tag == "log") return Require(std::ranges::count(story_assets::statistics, value) > 0, "no log " + value);
        // The one word that textSpeed takes. It has to be let through before the test for a number
        // below.
        if (tag == "textSpeed" && value == "normal") return;
        if (IsAnyOf(tag, {"wait", "memory", "textSpeed"})) {
            return Require(ParseFloat(value).has_value(), tag + " takes a number");
        }
        Require(IsAnyOf(tag, {"bgmFadeOut", "bgmStop", "label", "waitSpine", "textReset", "skip", "skipTap",
                              "skipFadeIn", "storyEnd"}),
                "unknown tag " + tag);
    }

    void ReadChoiceTag(const std::string& tag, const std::string& value) {
        const std::vector<std::string> items = StoryTagParser::ParseList(value);
        if (tag == "selectPanel") {
            // Sets the whole choice anew, with titles and labels back at 0, so the panel must come
            // before them. Two titles followed by a panel of two buttons would count as no titles
            // at selectWait.
            choice = {.buttons = static_cast<std::size_t>(story_assets::ChoiceCount(value))};
            Require(choice.buttons > 0, "no choice panel " + value);
        } else if (tag == "selectButtonTitle") {
            choice.titles = items.size();
            for (const std::string& key : items) TextKey(key);
        } else if (tag == "selectJumpLabel") {
            choice.labels = items.size();
            for (const std::string& label : items) Label(label);
        } else if (tag == "selectWait" || tag == "loop") {
            // Closes the choice: 2 buttons with 2 titles and 2 labels pass, while 2 buttons with 1
            // label are a fault. Clearing the counts makes the next selectWait or loop need a
            // panel of its own.
            const auto [buttons, titles, labels] = std::exchange(choice, {});
            Require(buttons > 0 && titles == buttons && labels == buttons,
                    "a choice needs a panel, and a title and a label for each button");
        } else {
            faults.push_back("unknown tag " + tag);
        }
    }

    template <class Command>
    Command Typed(const StoryCommand& command) {
        // Whatever the command type could not use is left in `ignored`, so a parameter that does
        // not belong to the tag shows up there. The command is returned even then, and its other
        // values are still checked.
        Command typed(command);
        Require(typed.ignored.empty(), fmt::format("{} cannot use {}", command.MainTag.Tag, typed.ignored));
        return typed;
    }

    /// The figure that a tag acts on. One that names no actor takes the first, as in play.
    template <class Command>
    std::string Actor(const StoryCommand& command) {
        const int id = Typed<Command>(command).Id;
        // With a single entry, id 0 stands for it whatever its own id: if only actor 3 has come
        // on, a tag without an id acts on 3. Otherwise the id is looked up as it stands.
        if (id == 0 && figures.size() == 1) return figures.begin()->second;
        const auto found = figures.find(id);
        Require(found != figures.end(), fmt::format("no actor {} has come on", id));
        return found == figures.end() ? "" : found->second;
    }

    void Entrance(const StoryCommand& command) {
        const auto entrance = Typed<CharacterCommand>(command);
        // Leaving needs an actor that has come on, and its entry stays in `figures`. The command
        // is read a second time here, so a fault about its parameters is noted twice; the set in
        // CheckScript merges the two.
        if (entrance.IsRemove) return void(Actor<CharacterCommand>(command));
        // The actor is entered before its drawing is looked for. A missing figure is thus reported
        // here once, and later tags still find the actor.
        const std::string& file = figures[entrance.Id] = entrance.FileName;
        Require(!Drawing(file).empty(), "no figure " + file);
        // Face 1 and pose 1 are not looked up on entry, though a face or pose tag that asks for 1
        // is.
        if (entrance.Face != 1) Face(file, entrance.Face);
        if (entrance.Pose != 1) Pose(file, entrance.Pose);
    }

    /// Empty for a figure that is missing, which is a fault of the tag that names it.
    std::string Drawing(const std::string& file) const {
        const std::filesystem::path folder = check.Folders().content / "figures" / story_assets::FigureFolder(file);
        return ReadFile(folder / (file + ".svg")).value_or("");
    }

    // Searches the text of the SVG, where face 3 must appear as "face_3". An empty drawing passes,
    // as the tag that named the figure or the missing actor has already been reported.
    void Face(const std::string& file, int face) {
        const std::string drawing = Drawing(file);
        Require(drawing.empty() || text::Contains(drawing, fmt::format("face_{}", face)),
                fmt::format("{} has no face {}", file, face));
    }

    // The poses stand in a rig file that the drawing names: data-rig="tall" leads to
    // figures/rigs/tall.json, which must contain "pose_2" in quotes for pose 2. A drawing without
    // that attribute takes any pose, while a rig that cannot be read has none.
    void Pose(const std::string& file, int pose) {
        const std::vector<std::string> aroundRig = text::Split(Drawing(file), "data-rig=\"");
        if (aroundRig.size() < 2) return;
        const std::string rigFile = text::Split(aroundRig[1], "\"").front() + ".json";
        const std::string rig = ReadFile(check.Folders().content / "figures/rigs" / rigFile).value_or("");
        Require(text::Contains(rig, fmt::format("\"pose_{}\"", pose)), fmt::format("{} has no pose {}", file, pose));
    }

    void Title(int id) {
        TextKey(fmt::format("STORY_CHAPTER_{}", id));
        TextKey(fmt::format("STORY_SUBTITLE_{}", id));
    }

    void Label(const std::string& label) {
        // The empty label is ruled out first, since it would match every later line that has no
        // label.
        Require(!label.empty() && std::ranges::count(laterLines, label, &StoryMaster::label) > 0,
                "no later label " + label);
    }

    void TextKey(const std::string& key) { Require(check.HasValue("StringMaster", "key", key), "no text " + key); }

    void Background(const std::string& name) {
        // The black background is accepted by name, without a drawing. Effect treats its name for
        // no effect in the same way.
        const bool isDrawn = FileExists(check.Folders().content / "art/bg_story" / (name + ".svg"));
        Require(isDrawn || name == story_assets::blackBackground, "no background " + name);
    }

    void Effect(const std::string& name) {
        const bool exists = FileExists(check.Folders().content / "effects" / (name + ".json"));
        Require(exists || name == story_assets::noEffect, "no effect " + name);
    }

    void Sound(std::string_view kind, const std::string& name) {
        // Clips are looked for in the build's output, not in the content folder, so the build must
        // have made them before the check runs.
        Require(FileExists(check.Folders().built / "resources/Audio" / kind / (name + ".ogg")),
                fmt::format("no {} {}", kind, name));
    }

    ContentCheck& check;
    std::span<const StoryMaster* const> laterLines;
    /// The figure that each actor last came on as.
    std::map<int, std::string> figures;
    Choice choice;
    std::vector<std::string> faults;
};

} // namespace

// Each language has its own reader, because its tags may bring on other actors or open other
// choices. Both read one line per turn, so verdict i belongs to line i, and a line without faults
// gets an empty text.
std::vector<std::string> CheckScript(ContentCheck& check, std::span<const StoryMaster* const> lines) {
    ScriptReader japanese(check, lines), english(check, lines);
    std::vector<std::string> verdicts;
    while (verdicts.size() < lines.size()) {
        // A set, so that a fault found in both languages is told once.
        std::set<std::string> faults;
        for (std::string& fault : japanese.ReadLine(&StoryMaster::body_ja)) faults.insert(std::move(fault));
        for (std::string& fault : english.ReadLine(&StoryMaster::body_en)) faults.insert(std::move(fault));
        verdicts.push_back(text::Join(faults, "; "));
    }
    return verdicts;
}
