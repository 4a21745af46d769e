/*
 * Plays a text script against one game session, one command a line, and prints one line of JSON
 * for each line that is not blank. RunScript keeps a single Session, so scenes, stored values and
 * held touches carry over from command to command. Answer splits a line, finds its first word in
 * Commands, checks the number of arguments and calls the handler, which fills in the answer or
 * throws. A throw becomes an answer with "ok" false, and the script goes on. Handlers that only
 * push input run no frame, so a script needs a wait after them for the game to move on.
 */
#include "playtest/Script.h"

#include <charconv>
#include <iomanip>
#include <sstream>

#include "clients/online/Analytics.h"
#include "engine/input/Input.h"
#include "engine/os/Os.h"
#include "engine/scene/Scene.h"
#include "engine/store/Store.h"
#include "engine/ui/Ui.h"
#include "game/shared/CreatureRoster.h"
#include "game/shared/GunRoster.h"
#include "game/shared/Keys.h"
#include "game/shared/Scenes.h"
#include "playtest/Output.h"
#include "playtest/bot/Play.h"
#include "playtest/bot/Quarry.h"

namespace fern::playtest {
namespace {

// Split strips the quotes, so the flag is what still tells "5" from 5; Set needs it.
struct Word {
  std::string text;
  bool quoted = false;
};
using Words = std::vector<Word>;

// Blanks are skipped before the end is tested, so trailing ones, a carriage return included, add
// no empty word. std::quoted reads up to the next blank unless the word starts with a quote: tap
// "I AGREE" gives two words.
Words Split(const std::string& line) {
  std::istringstream stream(line);
  Words words;
  while (!(stream >> std::ws).eof()) {
    Word& word = words.emplace_back(Word{.quoted = stream.peek() == '"'});
    if (!(stream >> std::quoted(word.text))) throw std::runtime_error("a quote is not closed");
  }
  return words;
}

// The whole text has to be the number: "12x" stops early and gives nothing, and so does "1.5" read
// as an int. Overflow gives nothing either, nor do "inf" and "nan", which from_chars accepts for a
// float.
template <class T>
std::optional<T> Parse(const std::string& text) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  const bool whole = error == std::errc() && end == text.data() + text.size();
  return whole && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

template <class T = float>
T Number(const Word& word) {
  if (const std::optional<T> value = Parse<T>(word.text)) return *value;
  throw std::runtime_error(fmt::format("\"{}\" is not a number", word.text));
}

// The result is the place in the list, so the order of the choices carries the meaning at each
// call.
int Choice(const Word& word, std::initializer_list<std::string_view> choices) {
  const auto found = std::ranges::find(choices, word.text);
  if (found == choices.end()) throw std::runtime_error(fmt::format("unexpected \"{}\"", word.text));
  return static_cast<int>(found - choices.begin());
}

void Wait(Session& session, const Words& args, Json&) {
  const float seconds = Number(args[0]);
  // The upper limit is 60 million frames, which still fits the int that Session::Wait counts in.
  if (seconds < 0 || seconds > 1e6F) throw std::runtime_error("the wait is out of range");
  session.Wait(seconds);
}

void Tap(Session& session, const Words& args, Json&) {
  if (session.Tap(args[0].text)) return;
  throw std::runtime_error(fmt::format("no button \"{}\" can be tapped", args[0].text));
}

// Takes id, phase, x and y, as in touch 1 down 640 360. Everything is parsed before the first
// push, so a bad line leaves no half-made touch.
void RawTouch(Session&, const Words& args, Json&) {
  const int id = Number<int>(args[0]);
  const Vec2 at(Number(args[2]), Number(args[3]));
  const int phase = Choice(args[1], {"down", "move", "up"});
  if (phase == 0) input::Push(events::TouchDown{id, at});
  if (phase == 1) input::Push(events::TouchMove{id, at});
  if (phase == 2) input::Push(events::TouchUp{id, at});
}

void RawKey(Session&, const Words& args, Json&) {
  const std::optional<Key> key = KeyNamed(args[0].text);
  if (!key) throw std::runtime_error(fmt::format("no key is named \"{}\"", args[0].text));
  // The place in the list becomes the bool: "up" is 0 and "down" is 1.
  const bool down = Choice(args[1], {"up", "down"});
  down ? input::Push(events::KeyDown{*key}) : input::Push(events::KeyUp{*key});
}

void Type(Session&, const Words& args, Json&) { input::Push(events::Text{args[0].text}); }

void Focus(Session&, const Words& args, Json&) {
  input::Push(events::Focus{Choice(args[0], {"off", "on"}) == 1});
}

// A player reaches a shooting level only through the screens that choose a gun and a creature.
void MakeMissingChoices() {
  // Only absent entries are filled, so what a script stored earlier with set stays.
  if (!store::Has(keys::G)) store::SetInt(keys::G, ShotgunNumber);
  if (!store::Has(keys::Animal)) store::SetString(keys::Animal, CreatureRoster.front().key);
}

void Load(Session& session, const Words& args, Json&) {
  const std::string& name = args[0].text;
  if (name == scenes::Jungle || name == scenes::Survival) MakeMissingChoices();
  session.Load(name);
}

// The narrowest reading wins: 5 is stored as an int, 5.5 as a float, and anything else or anything
// quoted as a string. 3000000000 does not fit an int and so becomes a float.
void Set(Session&, const Words& args, Json&) {
  const auto& [text, quoted] = args[1];
  if (const auto whole = Parse<int>(text); whole && !quoted)
    return store::SetInt(args[0].text, *whole);
  if (const auto real = Parse<float>(text); real && !quoted)
    return store::SetFloat(args[0].text, *real);
  store::SetString(args[0].text, text);
}

void Get(Session&, const Words& args, Json& answer) {
  // Set first, so that a key that is not stored answers null and still counts as ok.
  answer["value"] = nullptr;
  if (const std::optional<StoredValue> stored = store::Get(args[0].text)) {
    std::visit([&](const auto& value) { answer["value"] = value; }, *stored);
  }
}

void Net(Session&, const Words& args, Json&) { Os::Get().online = Choice(args[0], {"off", "on"}); }

void Ui(Session&, const Words&, Json& answer) {
  answer["texts"] = ui::VisibleTexts();
  answer["buttons"] = Json::array();
  for (const ui::VisibleButton& shown : ui::VisibleButtons()) {
    // Low corner and then size, not two corners. Without the rounding, 99.6 would be cut to 99.
    const glm::ivec4 rect = glm::round(Vec4(shown.area.min, shown.area.Size()));
    answer["buttons"].push_back({{"name", shown.name},
                                 {"label", shown.label},
                                 {"enabled", shown.enabled},
                                 {"rect", {rect.x, rect.y, rect.z, rect.w}}});
  }
}

void State(Session&, const Words&, Json& answer) {
  answer["scene"] = scene::ActiveName();
  answer["time_scale"] = time::Scale();
  answer["failures"] = failures::Count();
  answer["objects"] = ObjectCount();
  answer["creatures"] = Json::array();
  for (const Quarry& each : LivingQuarry()) {
    const Vec3 at = each.object->Position();
    answer["creatures"].push_back(
        {{"name", each.object->name}, {"position", {at.x, at.y, at.z}}, {"health", each.health}});
  }
}

// Without an Analytics object the list is empty; that is no error.
void Events(Session&, const Words&, Json& answer) {
  const Ref<Analytics> analytics = FindFirst<Analytics>();
  answer["events"] = analytics ? analytics->Events() : std::vector<std::string>();
}

// Holds the script until Play returns. A level that is lost or stuck is still an ok line, and only
// "result" tells.
void PlayLevel(Session& session, const Words&, Json& answer) {
  answer["result"] = NameOf(Play(session));
}

void Shot(Session& session, const Words& args, Json&) {
  SavePicture(session.Capture(), args[0].text);
}

struct Command {
  std::string_view name;
  size_t arguments;
  void (*run)(Session& session, const Words& args, Json& answer);
};

// Name, exact number of arguments, handler. The handlers index args without checking, and rely on
// Answer having compared the count with this table.
constexpr Command Commands[] = {
    {"wait", 1, Wait},     {"tap", 1, Tap},     {"touch", 4, RawTouch}, {"key", 2, RawKey},
    {"type", 1, Type},     {"focus", 1, Focus}, {"load", 1, Load},      {"set", 2, Set},
    {"get", 1, Get},       {"net", 1, Net},     {"state", 0, State},    {"shot", 1, Shot},
    {"events", 0, Events}, {"ui", 0, Ui},       {"play", 0, PlayLevel},
};

// The try covers the whole function, splitting included. What a handler had put in the answer
// before it threw is dropped.
Json Answer(Session& session, const std::string& line) try {
  Words words = Split(line);
  const std::string name = words.front().text;
  words.erase(words.begin());
  const auto command = std::ranges::find(Commands, name, &Command::name);
  if (command == std::end(Commands)) throw std::runtime_error("unknown command: " + name);
  if (words.size() != command->arguments) {
    throw std::runtime_error(fmt::format("{} takes {} argument(s)", name, command->arguments));
  }
  Json answer{{"ok", true}};
  command->run(session, words, answer);
  return answer;
} catch (const std::exception& error) {
  return {{"ok", false}, {"error", error.what()}};
}

}  // namespace

// Each answer is printed and flushed before the next line is read, so another program can hold a
// dialogue with it. A failed line only turns the result false; an empty script gives true.
bool RunScript(const SessionOptions& options, std::istream& commands) {
  Session session(options);
  bool allOk = true;
  for (std::string line; std::getline(commands, line);) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    const Json answer = Answer(session, line);
    allOk &= answer["ok"].get<bool>();
    Print(answer);
  }
  return allOk;
}

}  // namespace fern::playtest
