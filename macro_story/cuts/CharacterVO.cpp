/*
 * Reads a character's name, costume and face from a command and resolves them to pictures and
 * placements in the sprite store. The words are kept as text and converted to enumeration values
 * on each query, so a changed name takes effect at the next lookup. Lookups need SetDataStore
 * first; until then pictures are null and placements take their defaults. Entrance, inversion and
 * leave are read from the command's value list, which an update edits in place.
 */
#include "macro_story/cuts/CharacterVO.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "macro_story/cuts/CommandWrapVO.h"

namespace Orvo::ADVGame {

namespace {

// Folds only A to Z; the bytes of other letters pass unchanged and must match exactly.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

// An unknown name reads as the enumeration's NONE.
template <class E>
E ReadIgnoringCase(std::string_view text) {
    // The first matching entry wins, so names that differ only in letter case would all read as
    // the earlier one.
    for (auto& [n, v] : gh::EnumNames<E>::Get())
        if (EqualsIgnoringCase(text, n)) return v;
    return E{};
}

// Removes the characters wherever they stand, not just at the ends: both "(abc)" and "a(b)c"
// become "abc".
std::string WithoutParentheses(std::string text) {
    std::erase_if(text, [](char c) { return c == '(' || c == ')'; });
    return text;
}

// A missing command, a missing value and an empty value all give an empty string; Holds tells
// whether the value is present.
std::string FirstValue(const ICommandWrapVO* command, CommandValueType kind) {
    if (!command) return {};
    const CommandVO* value = CommandWrapVO::FindValue(command->CommandValues(), kind);
    return value ? value->Value() : std::string();
}

// Returns a copy of the first entry for the character, so later entries for the same character
// have no effect.
std::optional<CharacterPostionVO> FindPlacement(const std::vector<CharacterPostionVO>& list,
                                                Orvo::ADVGame::Character character) {
    for (const auto& entry : list)
        if (entry.Character() == character) return entry;
    return std::nullopt;
}

}  // namespace

// Members are initialised in the order they are declared in the class. The command must stay
// declared after the three names, because they read the parameter before it is moved from.
CharacterVO::CharacterVO(std::shared_ptr<ICommandWrapVO> commandWrapVO)
    : name(commandWrapVO ? commandWrapVO->CommandHeadVO().CommandValue() : std::string()),
      spriteBodyName(FirstValue(commandWrapVO.get(), CommandValueType::SET_COSTUME)),
      spriteFaceName(FirstValue(commandWrapVO.get(), CommandValueType::SET_FACE)),
      command(std::move(commandWrapVO)) {}

bool CharacterVO::Holds(CommandValueType kind) const {
    return command && CommandWrapVO::FindValue(command->CommandValues(), kind) != nullptr;
}

// Needs both a costume value in the command and a non-empty current name; a name set through the
// setter is not enough by itself.
bool CharacterVO::ExistBodySprite() const {
    return Holds(CommandValueType::SET_COSTUME) && !spriteBodyName.empty();
}
bool CharacterVO::ExistFaseSprite() const {
    return Holds(CommandValueType::SET_FACE) && !spriteFaceName.empty();
}

Orvo::ADVGame::Character CharacterVO::Character() const {
    return ReadIgnoringCase<Orvo::ADVGame::Character>(name);
}
Orvo::ADVGame::Costume CharacterVO::Costume() const {
    return ReadIgnoringCase<Orvo::ADVGame::Costume>(WithoutParentheses(spriteBodyName));
}
Orvo::ADVGame::Expression CharacterVO::Expression() const {
    return ReadIgnoringCase<Orvo::ADVGame::Expression>(WithoutParentheses(spriteFaceName));
}

// Needs character and costume to match in the same record. The returned pointer is borrowed from
// the store's list and is not owned by the caller.
const ICharacterBodySpriteVO* CharacterVO::CharacterBodySpriteVO() const {
    if (!aDVSpriteDataStore) return nullptr;
    const auto character = Character();
    const auto costume = Costume();
    for (const ICharacterBodySpriteVO* body : aDVSpriteDataStore->BodySpriteList())
        if (body->Character() == character && body->Costume() == costume) return body;
    return nullptr;
}

const ICharacterFaceSpriteVO* CharacterVO::FaceSpriteVO() const {
    if (!aDVSpriteDataStore) return nullptr;
    const auto character = Character();
    const auto expression = Expression();
    for (const ICharacterFaceSpriteVO* face : aDVSpriteDataStore->FaceSpriteList())
        if (face->Character() == character && face->Expression() == expression) return face;
    return nullptr;
}

// The fallback covers only an unmatched costume. Without a costume value in the command the result
// is null before any lookup.
std::shared_ptr<gh::Sprite> CharacterVO::BodySprite() const {
    if (!ExistBodySprite() || !aDVSpriteDataStore) return nullptr;
    if (const ICharacterBodySpriteVO* body = CharacterBodySpriteVO()) return body->Sprite();
    const auto character = Character();
    for (const ICharacterBodySpriteVO* body : aDVSpriteDataStore->BodySpriteList())
        if (body->Character() == character) return body->Sprite();
    return nullptr;
}

// Unlike the body, a face has no fallback: an expression without a record for this character gives
// null.
std::shared_ptr<gh::Sprite> CharacterVO::FaceSprite() const {
    if (!ExistFaseSprite()) return nullptr;
    const ICharacterFaceSpriteVO* face = FaceSpriteVO();
    return face ? face->Sprite() : nullptr;
}

gh::Vec2 CharacterVO::BodyPostion() const {
    if (!aDVSpriteDataStore) return {};
    auto entry = FindPlacement(aDVSpriteDataStore->CharacterBodyPostionList(), Character());
    return entry ? entry->Postion() : gh::Vec2{};
}
gh::Vec2 CharacterVO::FacePostion() const {
    if (!aDVSpriteDataStore) return {};
    auto entry = FindPlacement(aDVSpriteDataStore->CharacterFacePostionList(), Character());
    return entry ? entry->Postion() : gh::Vec2{};
}
// The default is 1 on each axis, since a zero scale would make the picture vanish.
gh::Vec3 CharacterVO::BodyScale() const {
    if (!aDVSpriteDataStore) return {1, 1, 1};
    auto entry = FindPlacement(aDVSpriteDataStore->CharacterBodyPostionList(), Character());
    return entry ? entry->Scale() : gh::Vec3{1, 1, 1};
}
gh::Vec3 CharacterVO::FaceScale() const {
    if (!aDVSpriteDataStore) return {1, 1, 1};
    auto entry = FindPlacement(aDVSpriteDataStore->CharacterFacePostionList(), Character());
    return entry ? entry->Scale() : gh::Vec3{1, 1, 1};
}

bool CharacterVO::AppendCharacter() const { return Holds(CommandValueType::APPEAR); }
bool CharacterVO::InversionCharacter() const { return Holds(CommandValueType::INVERSION); }
bool CharacterVO::DisAppendCharacter() const { return Holds(CommandValueType::DISAPPEAR); }

// The name is always replaced, but an empty costume or face word keeps the present one, so a
// command that changes just the face leaves the costume alone.
void CharacterVO::UpDataCharacterStateFromNewCharacterVO(const ICaracterVO& newCharacterState) {
    name = newCharacterState.Name();
    if (!newCharacterState.SpriteBodyName().empty()) spriteBodyName = newCharacterState.SpriteBodyName();
    if (!newCharacterState.SpriteFaceName().empty()) spriteFaceName = newCharacterState.SpriteFaceName();
    if (!command) return;
    // This is the command's own list, not a copy. A cut that shares the command sees the same
    // changes.
    auto& values = command->CommandValues();
    // A leave is added only when none is held yet, and the loop stops after one, so repeated
    // updates do not pile up leave values. The value object itself is shared with the incoming
    // command.
    if (const auto& incoming = newCharacterState.Command(); incoming && !DisAppendCharacter()) {
        for (const auto& value : incoming->CommandValues())
            if (value && value->CommandValueType() == CommandValueType::DISAPPEAR) {
                values.push_back(value);
                break;
            }
    }
    // Removes the first entrance only. Null entries can occur in the list and are skipped.
    auto appear = std::find_if(values.begin(), values.end(), [](const std::shared_ptr<CommandVO>& v) {
        return v && v->CommandValueType() == CommandValueType::APPEAR;
    });
    if (appear != values.end()) values.erase(appear);
}

}  // namespace Orvo::ADVGame
