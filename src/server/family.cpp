#include "server/family.h"

#include "engine/core/files.h"

namespace server {

Json ReadContentJson(const Context& context, const std::string& name) {
    const std::filesystem::path file = context.content / "server" / name;
    const std::optional<Json> json = Json::Parse(ReadFile(file).value_or("null"));
    if (!json) throw std::runtime_error(file.string() + " is not JSON");
    return *json;
}

void RunForSamples(Context& context, const std::string& name, std::string (*command)(Context&, const Fields&)) {
    const Json samples = ReadContentJson(context, name);
    for (const Json& sample : samples.Items()) {
        Fields fields;
        for (const auto& [field, value] : sample.Members()) {
            fields.Set(field, value.IsString() ? value.AsString() : value.Dump());
        }
        command(context, fields);
    }
}

} // namespace server
