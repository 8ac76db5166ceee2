// Damaged levels, rigs and action lists, as a slip in the content or a tampered file could make them. Each is loaded
// and driven for a few seconds, and either plays or is refused with a message that names the file and the object.
// tools/soak.py runs this with many more cases.
#include <fstream>

#include "app/fuzz/mutator.h"
#include "engine/physics/physics.h"
#include "foundation/storage/assets_manager.h"
#include "foundation/storage/file_util.h"
#include "foundation/text/number_text.h"
#include "foundation/text/string_ext.h"
#include "level/loader_manager.h"
#include "support/actions/level_test.h"
#include "support/vehicle/vehicle_test.h"

namespace dz {
namespace {

constexpr int USUAL_CASES = 12;
constexpr Millis DRIVE_TIME = 3s;
/// Far more than any level has. A list that feeds itself passes these within the drive.
constexpr int MOST_BODIES = 20'000;
constexpr int MOST_TIMERS = 20'000;

constexpr const char* LEVEL_FOLDERS[] = {"normal", "crane", "excavator", "hammer", "test"};
constexpr const char* VEHICLES[] = {"runabout", "excavator", "crane", "hammer", "dumptruck", "forklift", "magnet"};
/// What a use cannot bear, what lies at the edge of what is allowed, and what a text can say that JSON cannot.
constexpr const char* EXTREMES[] = {"1e308", "-1e308", "1e7", "-1e7", "10000001", "3.4e38", "-3.4e38", "1e-320",
                                    "0",     "-0",     "nan", "inf",  "-inf",     "1e19",   "-1",      "0x7fffffff"};
constexpr int MOST_REPEATS = 30;
/// Past the depth that lists may nest.
constexpr int DEEPEST_NESTING = 30;

int setting(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? toInteger(text).value_or(fallback) : fallback;
}

/// The statements of a list, split where no braces are open.
std::vector<std::string> statements(std::string_view list) {
    std::vector<std::string> found(1);
    int depth = 0;
    for (const char letter : list) {
        depth += letter == '{' ? 1 : letter == '}' ? -1 : 0;
        if (letter == ';' && depth == 0) {
            found.emplace_back();
        } else {
            found.back() += letter;
        }
    }
    return found;
}

class LevelFuzz : public LevelTest {
protected:
    LevelFuzz() {
        for (const char* folder : LEVEL_FOLDERS) {
            for (const std::string& file :
                 file_util::getFilesInDirectory(exports() + folder, Directory::Resource, ".json")
                     .value_or(std::vector<std::string>())) {
                const std::string level = fmt::format("{}/{}", folder, file.substr(0, file.size() - 5));
                if (hasStartMark(exports() + level + ".json")) levels.push_back(level);
            }
        }
    }

    /// The developers' scenes of the test folder include a few that have no start mark, and so are no level to drive
    /// in even whole: with a damaged rig they would be refused for that, and not for the rig's fault.
    static bool hasStartMark(const std::string& file) {
        const std::optional<Json> scene = parseJson(file_util::read(file, Directory::Resource).value_or(""));
        const auto isMark = [](const auto& self, const Json& value) -> bool {
            constexpr MarkerTags MARKS;
            if (value.isArray())
                return std::ranges::any_of(value.items(), [&](const Json& item) { return self(self, item); });
            if (!value.isObject()) return false;
            if (value["tag"].isNumber() &&
                (value["tag"].number() == MARKS.start || value["tag"].number() == MARKS.test))
                return true;
            return std::ranges::any_of(value.members(), [&](const auto& member) { return self(self, member.second); });
        };
        return scene && isMark(isMark, *scene);
    }

    static std::string exports() { return "assets/levels/export/"; }

    /// A number anywhere in the list, or a value after an "=", goes to an extreme; a statement is repeated, or nested
    /// in listeners that the list then calls; or the whole list is said again and again.
    std::string mutateList(const std::string& list) {
        std::vector<std::string> parts = statements(list);
        std::string& part = random.pick(parts);
        switch (random.integer(0, 4)) {
            case 0: {
                const size_t digit = part.find_first_of("0123456789");
                if (digit == std::string::npos) break;
                const size_t end = part.find_first_not_of("0123456789.e-", digit);
                part.replace(digit, end == std::string::npos ? std::string::npos : end - digit, random.pick(EXTREMES));
                break;
            }
            case 1: {
                const size_t equals = part.find('=');
                if (equals == std::string::npos) break;
                const size_t end = part.find(',', equals);
                const std::string value = random.chance(0.7) ? std::string(random.pick(EXTREMES)) : "{" + part + "}";
                part.replace(equals + 1, end == std::string::npos ? std::string::npos : end - equals - 1, value);
                break;
            }
            case 2: part = string_ext::join(std::vector(random.integer(2, MOST_REPEATS), part), ";"); break;
            case 3:
                for (int depth = random.integer(1, DEEPEST_NESTING); depth > 0; --depth) {
                    part = fmt::format("event_register,event=fuzz{0},listener={{{1}}};event_dispatcher,event=fuzz{0}",
                                       depth, part);
                }
                break;
            default: return string_ext::join(std::vector(random.integer(2, MOST_REPEATS), list), ";");
        }
        return string_ext::join(parts, ";");
    }

    /// Mostly a few values of the JSON, now and then a number pushed to an extreme; and, in half the cases, the action
    /// lists of some objects.
    std::string damage(const std::string& sound, std::set<std::string>& names) {
        Json root = parseJson(sound).value();
        std::vector<Json*> numbers, lists;
        collect(root, false, numbers, lists, names);
        if (random.chance(0.5) && !lists.empty()) {
            for (int count = random.integer(1, 3); count > 0; --count) {
                Json& list = *random.pick(lists);
                list = mutateList(list.text());
            }
        }
        if (random.chance(0.3) && !numbers.empty()) {
            *random.pick(numbers) = toNumber(random.pick(EXTREMES)).value_or(1e308);
        }
        const std::string damaged = random.chance(0.6) ? mutate.json(root.dump()) : root.dump();
        // Names that the damage gave, as the refusal gives them.
        if (std::optional<Json> read = parseJson(damaged)) {
            std::vector<Json*> unused;
            collect(*read, false, unused, unused, names);
        }
        return damaged;
    }

    /// `isInfo` for the table of an object's action lists.
    static void collect(Json& value, bool isInfo, std::vector<Json*>& numbers, std::vector<Json*>& lists,
                        std::set<std::string>& names) {
        if (value.isNumber()) numbers.push_back(&value);
        if (value.isArray()) {
            for (Json& item : value.editItems()) collect(item, false, numbers, lists, names);
        } else if (value.isObject()) {
            if (value["name"].isText()) names.insert(value["name"].text());
            for (auto& [key, member] : value.editMembers()) {
                if (isInfo && member.isText()) {
                    lists.push_back(&member);
                } else {
                    collect(member, key == "custom_info", numbers, lists, names);
                }
            }
        }
    }

    /// Loads the level with the vehicle, and drives it. Answers whether it played.
    bool play(const std::string& level, const std::string& vehicle, const std::string& damagedFile,
              const std::set<std::string>& names) {
        try {
            Train& train = startLevel(level, bakedVehicle(vehicle));
            train.setPower(true);
            train.setDriveDir(1);
            wait(DRIVE_TIME);
            EXPECT_LT(physics().bodyCount(), MOST_BODIES);
            EXPECT_LT(timers().activeCount(), MOST_TIMERS);
            leave();
            return true;
        } catch (const Error& error) {
            const std::string message = error.what();
            EXPECT_THAT(message, testing::HasSubstr(damagedFile));
            // A fault of the scene as a whole lies at its root, which is no object; the message gives its place.
            const size_t place = message.find(damagedFile + ": layout[0]");
            const bool isAtRoot =
                message.find(damagedFile + ": not JSON") != std::string::npos ||
                (place != std::string::npos &&
                 message.substr(place, message.find(": ", place + damagedFile.size() + 2) - place).find("children[") ==
                     std::string::npos);
            // An object whose name the damage took is told by its place alone.
            const bool isUnnamed = place != std::string::npos && message.ends_with("(in \"\")");
            // Nor can a start mark that is not there.
            const bool isWithoutStart = message.ends_with(": the level has no start mark");
            EXPECT_TRUE(isAtRoot || isUnnamed || isWithoutStart ||
                        std::ranges::any_of(names,
                                            [&](const std::string& name) {
                                                return message.find(fmt::format("\"{}\"", name)) != std::string::npos ||
                                                       message.find(" of " + name) != std::string::npos ||
                                                       message.find("=" + name) != std::string::npos;
                                            }))
                << message;
            leave();
            return false;
        }
    }

    std::vector<std::string> levels;
    Random random;
    Mutator mutate{random};
};

TEST_F(LevelFuzz, DamagedLevelsRigsAndListsPlayOrAreRefusedNamingTheFileAndTheObject) {
    int played = 0, refused = 0;
    const int first = setting("DOZOMAT_FUZZ_SEED", 1);
    for (int seed = first; seed < first + setting("DOZOMAT_FUZZ_CASES", USUAL_CASES) && !HasFailure(); ++seed) {
        // Printed first, since a crash leaves no other trace.
        fmt::print(stderr, "DOZOMAT_FUZZ_SEED={}\n", seed);
        random.seed(seed);
        const std::string level = random.pick(levels);
        const std::string vehicle = random.pick(VEHICLES);
        const std::string rig = exports() + "machines/pasters-machine-white-" + vehicle + ".json";
        const bool isRig = file_util::exists(rig, Directory::Resource) && random.chance(0.3);
        const std::string file = isRig ? rig : exports() + level + ".json";
        std::set<std::string> names;
        const std::string sound = file_util::read(file, Directory::Resource).value();
        assets().substitute(file, damage(sound, names));
        SCOPED_TRACE(fmt::format("DOZOMAT_FUZZ_SEED={}: {} with {}, damaged {}", seed, level, vehicle, file));
        // DOZOMAT_FUZZ_DUMP=FILE keeps the damaged file, for a look at what a case did.
        if (const char* dump = std::getenv("DOZOMAT_FUZZ_DUMP"))
            std::ofstream(dump) << assets().read(file).value_or("");
        (play(level, vehicle, file, names) ? played : refused) += 1;
        assets().substitute(file, sound);
    }
    fmt::print("{} played, {} refused\n", played, refused);
    // Damage that had stopped reaching the readers, or readers that refused everything, would pass for ever.
    EXPECT_GT(played, 0);
    EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace dz
