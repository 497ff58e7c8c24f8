/*
 * Turns parsed story tags into typed command structs. Each constructor gives Read a table that
 * pairs parameter names with pointers to its own fields, and Read visits each pointer with
 * ValueReader, where the pointer's type picks the conversion. A value that cannot be read leaves
 * the field's default in place, except that a position falls to 0. The first parameter that fails
 * is kept as text in `ignored`, and reading goes on after it.
 */
#include "story/script/story_commands.h"

#include <algorithm>
#include <initializer_list>
#include <variant>

#include "engine/core/number_text.h"
#include "engine/core/text.h"

namespace {

/// Takes a position word as well as a number, and is 0 for anything else.
struct Position {
    float* field;
};

/// Is switched on by its name alone.
struct Switch {
    bool* field;
};

using Target = std::variant<std::monostate, int*, float*, bool*, Color*, std::string*, Position, Switch>;

struct Field {
    std::string_view name;
    Target target;
};

/// Each is false when it cannot read the value.
struct ValueReader {
    // Stands for a name that is not in the table, or for the main value of a tag that takes none.
    // Returning false is what gets the parameter reported.
    bool operator()(std::monostate) const { return false; }
    bool operator()(int* field) const { return Set(field, ParseInt(value)); }
    bool operator()(float* field) const { return Set(field, ParseFloat(value)); }
    bool operator()(bool* field) const { return Set(field, ParseBool(value)); }
    bool operator()(Color* field) const { return Set(field, Color::Parse(value)); }
    bool operator()(std::string* field) const { return Set(field, std::optional(value)); }
    bool operator()(Switch target) const { return Set(target.field, std::optional(true)); }
    // The zero goes in first because Set leaves the field alone on failure. So "x=abc" ends at 0
    // rather than at the default, and is still reported.
    bool operator()(Position target) const {
        *target.field = 0;
        return Set(target.field, StoryTagParser::TryParsePosition(value));
    }

    template <class T>
    static bool Set(T* field, const std::optional<T>& read) {
        if (read) *field = *read;
        return read.has_value();
    }

    const std::string& value;
};

/// Reads the main value and then the others, in written order. Returns the first that it had to pass over.
std::string Read(const StoryCommand& command, Target main, std::initializer_list<Field> fields) {
    std::string ignored;
    const auto read = [&](const StoryTagParser::TagParameter& parameter, Target target) {
        // The visit stands before the emptiness test so that values after a failure are still
        // stored. With "face=a,pose=b" both fail, and "face=a" is what remains.
        if (!std::visit(ValueReader{parameter.Parameter}, target) && ignored.empty()) {
            ignored = parameter.Tag + "=" + parameter.Parameter;
        }
    };
    // A bare tag such as "[face]" has an empty main value, which keeps the default and is not
    // reported.
    if (!command.MainTag.Parameter.empty()) read(command.MainTag, main);
    for (const StoryTagParser::TagParameter& parameter : command.SubCommands) {
        // Names must match exactly. Later parameters overwrite earlier ones, so "[chara=3,id=5]"
        // ends with an Id of 5.
        const Field* field = std::ranges::find(fields, parameter.Tag, &Field::name);
        read(parameter, field == fields.end() ? Target() : field->target);
    }
    return ignored;
}

/// A character tag's name, with the position word that it stands for.
struct CharacterTag {
    std::string_view name;
    std::string_view place;
};

constexpr CharacterTag characterTags[] = {
    {"chara", "c"},   {"chara_c", "c"},   {"c_chara", "c"},   {"chara_l", "l"},   {"l_chara", "l"},   {"chara_r", "r"},
    {"r_chara", "r"}, {"chara_lo", "lo"}, {"lo_chara", "lo"}, {"chara_ro", "ro"}, {"ro_chara", "ro"},
};

// The view that comes back points at a literal in the table, so it may outlive the tag that was
// looked up.
std::optional<std::string_view> PlaceOf(std::string_view tag) {
    const auto* found = std::ranges::find(characterTags, tag, &CharacterTag::name);
    if (found == std::end(characterTags)) return std::nullopt;
    return found->place;
}

} // namespace

bool CharacterCommand::IsCharacterTag(std::string_view tag) {
    return PlaceOf(tag).has_value();
}

// The place sets X and Scale before Read runs, so that written parameters win over it.
// "[chara_l=3]" gives Id 3, X -1.63 and Scale 0.8, while adding "scale=1" brings the size back to
// 1. "pos" and "x" share one field, and the later of them counts.
CharacterCommand::CharacterCommand(const StoryCommand& command) {
    const std::string_view place = PlaceOf(command.MainTag.Tag).value_or("c");
    X = StoryTagParser::ParsePosition(place);
    if (place != "c") Scale = StoryTagParser::DefaultScaleLeftOrRight;
    ignored = Read(command, &Id,
                   {{"id", &Id},
                    {"file", &FileName},
                    {"face", &Face},
                    {"pose", &Pose},
                    {"order", &Order},
                    {"pos", Position{&X}},
                    {"x", Position{&X}},
                    {"y", Position{&Y}},
                    {"scale", &Scale},
                    {"remove", Switch{&IsRemove}}});
}

FaceCommand::FaceCommand(const StoryCommand& command) {
    ignored = Read(command, &Face, {{"id", &Id}});
}

PoseCommand::PoseCommand(const StoryCommand& command) {
    ignored = Read(command, &Pose, {{"id", &Id}, {"loop", &IsLoop}});
}

// The axis comes from the tag's name alone. The main value may be a word on either axis: "lo"
// gives -6 and "to" gives 20.
MoveCommand::MoveCommand(const StoryCommand& command) : IsVertical(text::Contains(command.MainTag.Tag, "y")) {
    ignored = Read(command, Position{&Target}, {{"id", &Id}, {"time", &Duration}});
}

ScaleCommand::ScaleCommand(const StoryCommand& command) {
    ignored = Read(command, Position{&Scale}, {{"id", &Id}, {"time", &Duration}});
}

// With no target for the main value, anything written after the tag's own "=" is reported as
// ignored.
ShakeCommand::ShakeCommand(const StoryCommand& command) {
    ignored = Read(command, {}, {{"id", &Id}, {"x", &X}, {"y", &Y}, {"vibrato", &Vibrato}, {"time", &Duration}});
}

OrderCommand::OrderCommand(const StoryCommand& command) {
    ignored = Read(command, &Order, {{"id", &Id}});
}

TintCommand::TintCommand(const StoryCommand& command) {
    ignored = Read(command, {},
                   {{"id", &Id}, {"time", &Duration}, {"speed", &Speed}, {"alpha", &Alpha}, {"stop", Switch{&IsStop}}});
}

AlphaCommand::AlphaCommand(const StoryCommand& command) {
    ignored = Read(command, &Alpha, {{"id", &Id}, {"time", &Duration}});
}

CameraShakeCommand::CameraShakeCommand(const StoryCommand& command) {
    ignored = Read(command, {}, {{"x", &X}, {"y", &Y}, {"vibrato", &Vibrato}, {"time", &Duration}});
}

// Lower-casing first lets "in" be found however the tag is capitalised. An unreadable colour
// leaves the default black.
FadeCommand::FadeCommand(const StoryCommand& command)
    : IsFadeIn(text::Contains(text::ToLower(command.MainTag.Tag), "in")) {
    ignored = Read(command, &TargetColor, {{"time", &Duration}});
}

TitleCommand::TitleCommand(const StoryCommand& command) {
    ignored = Read(command, &TitleId, {{"time", &Duration}, {"fade_time", &FadeDuration}});
}
