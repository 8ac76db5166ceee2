/*
 * Writes export records as JSON text and loads them onto the stage. Records nest as text: sprites
 * and groups are passed as the children of a group, a root group wraps them into a document, and
 * the loader gets that document parsed.
 */
#include "support/level/export_test.h"

#include "foundation/json/json_reader.h"
#include "foundation/text/string_ext.h"

namespace dz {
namespace {

std::string withMembers(const std::string& members, const std::string& more) {
    const auto parse = [](const std::string& text) {
        // Each ' becomes a ", so no value may hold an apostrophe. Children that are already dumped
        // with " pass through unchanged.
        return JsonReader::parse("{" + string_ext::replaceAll(text, "'", "\"") + "}", text).json();
    };
    // `more` wins over the defaults: 'width': 40 replaces the 20 of a sprite and leaves its height
    // alone.
    return parse(members).deepreplace(parse(more)).dump();
}

}  // namespace

std::string ExportTest::sprite(const std::string& name, Vec2 at, const std::string& more) {
    return withMembers(fmt::format("'type': 'sprite', 'name': '{}', 'res_path': 'res://kestro/_tags/a.png', 'x': {}, "
                                   "'y': {}, 'width': 20, 'height': 20, 'xScale': 1, 'yScale': 1, 'color': 'ffffffff'",
                                   name, at.x, at.y),
                       more);
}

std::string ExportTest::group(const std::string& name, const std::string& children, const std::string& more) {
    return withMembers(fmt::format("'type': 'group', 'name': '{}', 'children': [{}]", name, children), more);
}

std::string ExportTest::body(const std::string& type, const std::string& fixture) {
    // Doubled braces come out as single ones. The result is a bare member without braces around
    // it, ready to be passed as `more`.
    return fmt::format("'physic_properties': {{'object_type': '{}', 'fixtures': [{{{}}}]}}", type, fixture);
}

std::string ExportTest::document(const std::string& children) {
    return R"({"layout": [)" + group("root", children) + "]}";
}

std::unique_ptr<GodotLoader> ExportTest::build(const std::string& children) {
    return std::make_unique<GodotLoader>(stage(), JsonReader::parse(document(children), "scene.json"));
}

}  // namespace dz
