/*
 * Builds sprites from property-list nodes and runs their animations, body, path movement and
 * removal. `makeSprite` first works out a look, from animations or else from a single frame, then
 * constructs the sprite with it and fills in names, custom info and path defaults. The body and
 * the path come from later calls: `createPhysicObjectForSprite` stores the properties that scaling
 * reuses, and `prepareMovementOnPathWithUniqueName` must run before `startPathMovement` has an
 * effect. Animation calls work on `lhActiveAnimNode` and path calls on `lhPathNode`; both may be
 * null, and the getters then give a fixed answer.
 */
#include "level/plist/lh_sprite.h"

#include <fmt/format.h>

#include "engine/display/group.h"
#include "engine/physics/physics.h"
#include "engine/render/texture_cache.h"
#include "level/level_object.h"
#include "level/plist/lh_animation_node.h"
#include "level/plist/lh_bezier.h"
#include "level/plist/lh_custom_classes.h"
#include "level/plist/lh_joint.h"
#include "level/plist/lh_layer.h"
#include "level/plist/lh_path_node.h"
#include "level/plist/lh_settings.h"
#include "level/plist/sh_document_loader.h"

namespace dz {
namespace {

constexpr double PLACEHOLDER_ALPHA = 0.5;
/// A sequence lasts at least this long.
constexpr double SHORTEST_SECONDS = 0.001;
constexpr double MILLIS_PER_SECOND = 1000;
constexpr std::string_view TAGS_PREFIX = "_tags";

// Shared by all sprites: `spriteWithDictionary` reads it at each call, so a value stays in force
// until `setDynamicLoad` changes it.
bool isDynamicLoad = false;
// Ordinary and dynamic sprites without a name are numbered apart, each from 0, so the first of
// either kind is "UntitledSprite_0". A sprite with a name uses up no number.
int untitledCount = 0;
int dynamicUntitledCount = 0;

/// The key of a setting that the node gives in one of two spellings; the first when it gives neither.
std::string_view either(const LHDictionary& settings, std::string_view first, std::string_view second) {
    // When the node has both spellings, the first wins.
    return settings.objectForKey(first) || !settings.objectForKey(second) ? first : second;
}

// Overwrites all five fields with the sprite's settings, whatever the animation's own document
// gave. A key missing in both spellings writes the getter's default.
void applyAnimationSettings(LHAnimationNode& node, const LHDictionary& settings) {
    node.lhRepetitions = settings.integerForKey<int>(either(settings, "AnimRepetitions", "Repetitions"));
    node.lhLoop = settings.boolForKey(either(settings, "AnimLoop", "Loop"));
    node.lhRestoreOriginalFrame =
        settings.boolForKey(either(settings, "AnimRestoreOriginalFrame", "RestoreOriginalFrame"));
    node.lhDelayPerUnit = settings.floatForKey(either(settings, "AnimSpeed", "DelayPerUnit"));
    node.lhAnimAtStart = settings.boolForKey(either(settings, "AnimAtStart", "StartAtLaunch"));
}

std::string animationNameOf(const LHDictionary& settings) {
    if (settings.objectForKey("AnimName")) return settings.stringForKey("AnimName");
    if (settings.objectForKey("UniqueName")) return settings.stringForKey("UniqueName");
    // Empty tells the caller that the settings name no animation.
    return {};
}

/// A sheet over the picture in the loader's directory, else in the resource directory; null when neither has it.
ImageSheetRef makeSheet(const std::string& image, const SheetFrameTable& table) {
    const Directory directory = LHSettings::sharedInstance().resourceDir;
    TextureRef texture = textures().load(image, directory);
    if (!texture && directory != Directory::Resource) texture = textures().load(image);
    if (!texture) return nullptr;
    // The boxes keep the order of the table's frames, so one frame number fits both the table and
    // the sheet.
    std::vector<Rect> boxes;
    for (const SheetFrame& frame : table.frames) boxes.push_back(frame.box);
    return ImageSheet::create(std::move(texture), std::move(boxes), table.contentSize);
}

// Gives nothing when the node names no animation or the main one cannot be built, and `makeSprite`
// then falls back to `frameLook`. A failing entry among the other animations is merely left out.
std::optional<LHSpriteLook> animatedLook(const LHDictionary& node) {
    const std::optional<LHDictionary> settings = node.dictForKey("AnimationsProperties");
    if (!settings || (!settings->objectForKey("AnimName") && !settings->objectForKey("UniqueName")))
        return std::nullopt;
    SHDocumentLoader& documents = SHDocumentLoader::sharedInstance();
    const std::string document = node.stringForKey("SHSceneName");
    std::unique_ptr<LHAnimationNode> main = LHAnimationNode::animationWithDictionary(
        documents.dictionaryForAnimationNamed(animationNameOf(*settings), document));
    if (!main) return std::nullopt;
    applyAnimationSettings(*main, *settings);

    // Keeps each node with its own table and sheet, because the other animations may come from
    // different documents.
    struct Played {
        std::unique_ptr<LHAnimationNode> node;
        const SheetFrameTable* table;
        ImageSheetRef sheet;
    };
    std::vector<Played> played;
    const SheetFrameTable* mainTable = documents.sheetOptionsForImageNamed(main->lhSheetName, document);
    ImageSheetRef mainSheet = mainTable ? makeSheet(imageFileWithFolder(main->lhSheetImage), *mainTable) : nullptr;
    if (!mainSheet) return std::nullopt;
    played.push_back({std::move(main), mainTable, std::move(mainSheet)});

    const LHObject* others = settings->objectForKey("OtherAnimations");
    const std::optional<LHArray> list = others ? others->arrayValue() : std::nullopt;
    for (int i = 1; list && i <= list->count(); ++i) {
        const std::optional<LHDictionary> entry = list->dictAtIndex(i);
        // Unlike the main animation, which uses the node's document, each of these must name its
        // own in "SHScene".
        if (!entry || animationNameOf(*entry).empty() || !entry->objectForKey("SHScene")) continue;
        const std::string scene = entry->stringForKey("SHScene");
        auto other = LHAnimationNode::animationWithDictionary(
            documents.dictionaryForAnimationNamed(animationNameOf(*entry), scene));
        if (!other) continue;
        applyAnimationSettings(*other, *entry);
        const SheetFrameTable* table = documents.sheetOptionsForImageNamed(other->lhSheetName, scene);
        ImageSheetRef sheet = table ? makeSheet(imageFileWithFolder(other->lhSheetImage), *table) : nullptr;
        if (!sheet) continue;
        played.push_back({std::move(other), table, std::move(sheet)});
    }

    LHSpriteLook look;
    // Has to run before the nodes are moved out below, since it reads them through
    // `animation.node`.
    for (const Played& animation : played) {
        const LHAnimationNode& each = *animation.node;
        // An animation of 0 seconds becomes 0.001, which is 1 millisecond in the sequence.
        const double seconds = std::max(each.animationTime(), SHORTEST_SECONDS);
        look.sequences.push_back({.name = each.lhUniqueName,
                                  .sheet = animation.sheet,
                                  .frames = each.frameTableFromSheetImageOptionsBasedOnNames(*animation.table),
                                  .time = Millis(seconds * MILLIS_PER_SECOND),
                                  .loopCount = each.lhLoop ? 0 : each.lhRepetitions});
    }
    // The other animations come first, so that one of them wins a name that the main one has too.
    for (size_t i = 1; i < played.size(); ++i) look.animationNodes.push_back(std::move(played[i].node));
    // Being last also makes the main animation the active one, because the constructor takes
    // `lhAnimationNodes.back()`.
    look.animationNodes.push_back(std::move(played.front().node));
    return look;
}

std::optional<LHSpriteLook> frameLook(const LHDictionary& node, bool isDynamic) {
    const std::string sprite = node.stringForKey("SHSpriteName");
    const std::string sheetName = node.stringForKey("SHSheetName");
    const std::string document = node.stringForKey("SHSceneName");
    const std::string image = imageFileWithFolder(node.stringForKey("SheetImage"));
    SHDocumentLoader& documents = SHDocumentLoader::sharedInstance();
    const SheetFrameTable* table = documents.sheetOptionsForImageNamed(sheetName, document);
    // An empty table is refused here, so the fallback to frame 1 below has a frame to show.
    if (!table || table->frames.empty()) return std::nullopt;

    int frame = 1;
    // A dynamic sprite searches the table by name and takes the first frame when the name is
    // unknown; a match at index 4 is frame 5. An ordinary one asks the shared store and gives up
    // without an index.
    if (isDynamic) {
        const auto found = std::ranges::find(table->frames, sprite, &SheetFrame::spriteName);
        frame = found == table->frames.end() ? 1 : static_cast<int>(found - table->frames.begin()) + 1;
    } else {
        const std::optional<int> index =
            textureStore().getFrameIndex(documents.frameTableKey(sheetName, document), sprite);
        if (!index) return std::nullopt;
        frame = *index;
    }
    LHSpriteLook look;
    if (!isDynamic) {
        // Frames count from 1, the table from 0. Placeholders and tags return with this size but
        // no sequence, so they stay plain rectangles.
        const Vec2 size = table->frames[static_cast<size_t>(frame - 1)].box.size();
        if (lh_exists(lh_capturePath(document), LHSettings::sharedInstance().resourceDir)) {
            look.size = size;
            look.isLevelPlaceholder = true;
            return look;
        }
        if (document.starts_with(TAGS_PREFIX)) {
            look.size = size;
            look.isLevelTag = true;
            return look;
        }
    }
    const std::string key = documents.sheetKey(sheetName, document, image);
    // Ordinary sprites share one sheet per key through the store. A dynamic sprite makes its own
    // and does not store it.
    ImageSheetRef sheet = isDynamic ? nullptr : textureStore().getSheet(key);
    if (!sheet) {
        sheet = makeSheet(image, *table);
        if (!sheet) return std::nullopt;
        if (!isDynamic) textureStore().addSheet(key, sheet);
    }
    look.sequences.push_back({.name = {}, .sheet = std::move(sheet), .frames = {frame}});
    return look;
}

LHSprite* makeSprite(Group& parent, const LHDictionary& node, bool isDynamic) {
    const std::optional<LHDictionary> texture = node.dictForKey("TextureProperties");
    if (!texture) return nullptr;
    std::optional<LHSpriteLook> look = animatedLook(node);
    if (!look) look = frameLook(node, isDynamic);
    if (!look) return nullptr;
    // The look is complete by now and nothing after this gives up, so a node that fails leaves the
    // parent group as it was.
    auto& sprite = parent.add<LHSprite>(std::move(*look), node);
    // Comes after construction, which has already set the node's "Opacity"; the placeholder's
    // value replaces it.
    if (sprite.isLevelPlaceholder) sprite.setAlpha(PLACEHOLDER_ALPHA);

    LevelObject& fields = sprite.ensure<LevelObject>();
    int& counter = isDynamic ? dynamicUntitledCount : untitledCount;
    fields.lhUniqueName =
        node.objectForKey("UniqueName") ? node.stringForKey("UniqueName") : fmt::format("UntitledSprite_{}", counter++);
    sprite.setName(fields.lhUniqueName);
    fields.lhTag = texture->integerForKey<int>("Tag");
    sprite.lhZOrder = texture->intForKey("ZOrder");

    // The info and the class name are set together, because `userInfo` gives the info only when
    // the class name is not empty.
    if (auto custom = customClassOfNode(node)) {
        fields.lhUserCustomInfo = custom->properties();
        sprite.lhUserClassName = custom->className();
    }
    const std::optional<LHDictionary> path = node.dictForKey("PathProperties");
    // These are only stored. The bezier is looked up and a path node made when the movement is
    // prepared.
    if (path && !path->isEmpty() && path->objectForKey("PathName")) {
        sprite.lhPathUniqueName = path->stringForKey("PathName");
        sprite.pathDefaultFlipX = path->boolForKey("PathFlipX");
        sprite.pathDefaultFlipY = path->boolForKey("PathFlipY");
        sprite.pathDefaultIsCyclic = path->boolForKey("PathIsCyclic");
        sprite.pathDefaultRelativeMove = path->boolForKey("PathMoveDelta");
        sprite.pathDefaultOrientation = path->integerForKey<int>("PathOrientation");
        sprite.pathDefaultRestartOtherEnd = path->boolForKey("PathOtherEnd");
        sprite.pathDefaultSpeed = path->floatForKey("PathSpeed");
        sprite.pathDefaultStartAtLaunch = path->boolForKey("PathStartAtLaunch");
        sprite.pathDefaultStartPoint = path->integerForKey<int>("PathStartPoint");
    }
    if (sprite.lhActiveAnimNode) {
        sprite.prepareAnimationNamed(sprite.animationName());
        // The active node is read again, because preparing looks it up by name and may settle on
        // another animation of the same name.
        if (sprite.lhActiveAnimNode && sprite.lhActiveAnimNode->lhAnimAtStart) sprite.playAnimation();
    }
    return &sprite;
}

}  // namespace

// Defined here because the nodes are held by unique_ptr, and destroying them needs the complete
// `LHAnimationNode`.
LHSpriteLook::LHSpriteLook() = default;
LHSpriteLook::LHSpriteLook(LHSpriteLook&&) noexcept = default;
LHSpriteLook& LHSpriteLook::operator=(LHSpriteLook&&) noexcept = default;
LHSpriteLook::~LHSpriteLook() = default;

LHSprite* LHSprite::spriteWithDictionary(Group& parent, const LHDictionary& node) {
    return isDynamicLoad ? mySpriteWithDictionary(parent, node) : originalSpriteWithDictionary(parent, node);
}

LHSprite* LHSprite::originalSpriteWithDictionary(Group& parent, const LHDictionary& node) {
    return makeSprite(parent, node, false);
}

LHSprite* LHSprite::mySpriteWithDictionary(Group& parent, const LHDictionary& node) {
    return makeSprite(parent, node, true);
}

void LHSprite::setDynamicLoad(bool isDynamic) {
    isDynamicLoad = isDynamic;
}

LHSprite::LHSprite(LHSpriteLook look, const LHDictionary& node)
    : RectShape(look.size),
      spriteInfo(node),
      lhAnimationNodes(std::move(look.animationNodes)),
      isLevelPlaceholder(look.isLevelPlaceholder),
      isLevelTag(look.isLevelTag),
      sequences_(std::move(look.sequences)) {
    if (isLevelPlaceholder) setVisible(false);
    // Gives the sprite its first picture and replaces the look's size with that of the frame. A
    // look without sequences keeps its own size.
    if (!sequences_.empty()) showFrame(1);
    for (const auto& animation : lhAnimationNodes) animation->kestroSprite = Handle{this};
    if (!lhAnimationNodes.empty()) lhActiveAnimNode = lhAnimationNodes.back().get();

    auto has = [&node](std::string_view key) { return node.objectForKey(key) != nullptr; };
    if (has("SHSceneName")) shSceneName = node.stringForKey("SHSceneName");
    if (has("SHSheetName")) shSheetName = node.stringForKey("SHSheetName");
    if (has("SHSpriteName")) shSpriteName = node.stringForKey("SHSpriteName");
    if (const auto texture = node.dictForKey("TextureProperties")) applyTextureProperties(*texture);
}

LHSprite::~LHSprite() = default;

void LHSprite::applyTextureProperties(const LHDictionary& texture) {
    const Vec2 scale = texture.sizeForKey("Scale");
    // The fields keep the file's scale, signed by the flips, while `shown` also multiplies in the
    // scale that the sprite already has. "Scale" (2, 1) with "FlipX" gives a width of -2 here and,
    // at a scale of 3, -6 on the sprite.
    lhScaleWidth = scale.x;
    lhScaleHeight = scale.y;
    Vec2 shown = scaleXY() * scale;
    if (texture.boolForKey("FlipX")) {
        shown.x = -shown.x;
        lhScaleWidth = -lhScaleWidth;
    }
    if (texture.boolForKey("FlipY")) {
        shown.y = -shown.y;
        lhScaleHeight = -lhScaleHeight;
    }
    setScaleXY(shown);
    setRotation(texture.floatForKey("Angle"));
    setAlpha(texture.floatForKey("Opacity"));
    setVisible(texture.boolForKey("IsDrawable"));
    setPosition(texture.pointForKey("Position"));
    // The colour is written as a rectangle: {{1, 0.5}, {0.25, 0}} gives 1, 0.5 and 0.25. Its
    // fourth number is not used, as the opacity was set above.
    const LHRect color = texture.rectForKey("Color");
    setFillColor({color.origin.x, color.origin.y, color.size.x, 1});
}

// Frames and animations.

void LHSprite::showFrame(int n) {
    if (sequences_.empty()) return;
    const LHSpriteSequence& shown = sequences_[sequenceIndex_];
    if (n < 1 || n > static_cast<int>(shown.frames.size())) return;
    // Two numberings meet here, both from 1: `n` is a position in the sequence, and its entry is a
    // frame of the sheet. With frames {4, 5, 6}, n = 2 picks 5, which is index 4 of the sheet.
    // Anything out of range leaves the picture as it is.
    const int frame = shown.frames[static_cast<size_t>(n - 1)] - 1;
    if (frame < 0 || frame >= shown.sheet->numFrames()) return;
    setFill(shown.sheet->frame(frame));
    setSize(shown.sheet->frameSize(frame));
}

const std::string& LHSprite::sequence() const {
    // A static empty text, so that a reference can be returned even without a sequence.
    static const std::string NONE;
    return sequences_.empty() ? NONE : sequences_[sequenceIndex_].name;
}

void LHSprite::setSequence(std::string_view name) {
    const auto found = std::ranges::find(sequences_, name, &LHSpriteSequence::name);
    // An unknown name leaves the sequence unchanged. The picture stays too, until `showFrame` is
    // called.
    if (found != sequences_.end()) sequenceIndex_ = static_cast<size_t>(found - sequences_.begin());
}

void LHSprite::prepareAnimationNamed(std::string_view name) {
    if (lhActiveAnimNode) lhActiveAnimNode->pause();
    // Cleared before the search, so an unknown name leaves the sprite with no active animation
    // instead of the former one.
    lhActiveAnimNode = nullptr;
    const auto found = std::ranges::find(lhAnimationNodes, name, [](const auto& node) { return node->lhUniqueName; });
    if (found == lhAnimationNodes.end()) return;
    lhActiveAnimNode = found->get();
    setSequence(name);
    lhActiveAnimNode->prepare();
    // Preparing does not start anything; `playAnimation` has to follow.
    lhActiveAnimNode->paused = true;
}

void LHSprite::playAnimation() {
    pauseAnimation();
    if (lhActiveAnimNode) lhActiveAnimNode->play();
}

void LHSprite::pauseAnimation() {
    if (lhActiveAnimNode) lhActiveAnimNode->pause();
}

void LHSprite::restartAnimation() {
    setAnimationFrame(1);
    playAnimation();
}

int LHSprite::currentAnimationFrame() const {
    return lhActiveAnimNode ? lhActiveAnimNode->currentFrame : -1;
}

void LHSprite::setAnimationFrame(int frame) {
    if (lhActiveAnimNode) lhActiveAnimNode->setCurrentFrame(frame);
}

void LHSprite::setNextFrame() {
    // Passes the number on without looking at the end; `setNextFrameAndLoop` is the one that
    // wraps.
    setAnimationFrame(currentAnimationFrame() + 1);
}

void LHSprite::setPreviousFrame() {
    setAnimationFrame(currentAnimationFrame() - 1);
}

void LHSprite::setNextFrameAndLoop() {
    if (!lhActiveAnimNode) return;
    const int next = currentAnimationFrame() + 1;
    // With 8 frames, 8 is followed by 1; going backwards, 1 is followed by 8.
    setAnimationFrame(next > numberOfFrames() ? 1 : next);
}

void LHSprite::setPreviousFrameAndLoop() {
    if (!lhActiveAnimNode) return;
    const int previous = currentAnimationFrame() - 1;
    setAnimationFrame(previous <= 0 ? numberOfFrames() : previous);
}

bool LHSprite::isAnimationPaused() const {
    return !lhActiveAnimNode || lhActiveAnimNode->paused;
}

std::string LHSprite::animationName() const {
    return lhActiveAnimNode ? lhActiveAnimNode->lhUniqueName : std::string();
}

int LHSprite::numberOfFrames() const {
    return lhActiveAnimNode ? lhActiveAnimNode->numberOfFrames() : 0;
}

bool LHSprite::isAnimationAtLastFrame() const {
    // Without an animation this compares 0 with -1, so the answer is false.
    return numberOfFrames() == currentAnimationFrame();
}

// There is one field for this observer, so a second call replaces what the first one stored.
void LHSprite::setAnimationHasEndedObserver(const Owner& owner, LHEventRegistry::Listener listener) {
    lhAnimEndedObserver =
        events.registerListener("LHAnimationHasEndedPerSpriteNotification", owner, std::move(listener));
}

void LHSprite::setAnimationHasChangedFrameObserver(const Owner& owner, LHEventRegistry::Listener listener) {
    lhAnimChangedFrameObserver =
        events.registerListener("LHAnimationFramePerSpriteNotification", owner, std::move(listener));
}

// The body.

void LHSprite::createPhysicObjectForSprite(const LHDictionary& node) {
    std::optional<LHDictionary> properties = node.dictForKey("PhysicProperties");
    // A node without physics settings gets an empty dictionary, so the code below needs no further
    // check. With "HandledBySH" the document's settings take over, but the node's own stay when
    // the document has none for this sprite.
    if (!properties) properties = LHDictionary();
    if (properties->boolForKey("HandledBySH")) {
        const auto entry =
            SHDocumentLoader::sharedInstance().dictionaryForSpriteNamed(shSpriteName, shSheetName, shSceneName);
        if (const auto own = entry ? entry->dictForKey("PhysicProperties") : std::nullopt) properties = own;
    }
    // Kept because the `transformScale` methods build the body again from it.
    lhPhysicalInfo = properties;
    buildBody(*properties);
}

// Takes down the earlier body and its fixture records, then builds anew from the properties. It
// returns without a body when the type has none, when there is no shape list, or when the shapes
// yield no elements.
void LHSprite::buildBody(const LHDictionary& properties) {
    if (lhFixtures) {
        physics().removeBody(*this);
        for (LHFixture& fixture : *lhFixtures) fixture.removeSelf();
        lhFixtures.reset();
    }
    const std::optional<BodyType> kind = lh_bodyType(properties.intForKey("Type"));
    if (!kind) return;
    const std::optional<LHArray> shapes = properties.arrayForKey("SH_ComplexShapes");
    if (!shapes) return;
    std::vector<LHFixtureDescription> elements;
    lhFixtures.emplace();
    for (int i = 1; i <= shapes->count(); ++i) {
        const std::optional<LHDictionary> entry = shapes->dictAtIndex(i);
        if (!entry) continue;
        // One shape may add several elements, and its record keeps their range, counted from 1. If
        // the first adds three and the second one, they get 1 to 3 and 4 to 4; a shape that adds
        // none gets a minimum one above its maximum.
        const int before = static_cast<int>(elements.size());
        LHFixture record = LHFixture::fixtureWithDictionary(*entry, *this, elements);
        record.kestroMinFixtureIdForThisObject = before + 1;
        record.kestroMaxFixtureIdForThisObject = static_cast<int>(elements.size());
        lhFixtures->push_back(std::move(record));
    }
    // Without elements the engine would give the sprite its box.
    if (elements.empty()) return;
    std::vector<Fixture> fixtures;
    for (const LHFixtureDescription& element : elements) fixtures.push_back(toFixture(element));
    Body& body = physics().addBody(*this, *kind, fixtures);
    // These are applied at every rebuild, so after a change of scale the body has the velocities
    // of the properties again.
    body.setFixedRotation(properties.boolForKey("FixedRot"));
    body.setBullet(properties.boolForKey("IsBullet"));
    body.setSleepingAllowed(properties.boolForKey("CanSleep"));
    body.setLinearDamping(properties.floatForKey("LinearDamping"));
    body.setAngularDamping(properties.floatForKey("AngularDamping"));
    body.setAngularVelocity(properties.floatForKey("AngularVelocity"));
    body.setGravityScale(properties.floatForKey("GravityScale"));
    body.setLinearVelocity(properties.pointForKey("LinearVelocity"));
}

// Joints, custom info and scale.

LHJoint* LHSprite::jointWithUniqueName(std::string_view name) const {
    for (const Handle<LHJoint>& joint : lhAttachedJoint) {
        // A handle may be empty when its joint is gone, so it is tested before the name.
        if (joint && joint->lhUniqueName == name) return joint.get();
    }
    return nullptr;
}

void LHSprite::removeJoint(LHJoint* joint) {
    if (joint) joint->removeSelf();
}

void LHSprite::removeAllAttachedJoints() {
    // Each removal changes the list, so the walk goes over a copy.
    const std::vector<Handle<LHJoint>> joints = lhAttachedJoint;
    for (const Handle<LHJoint>& joint : joints) removeJoint(joint.get());
}

// Null unless the node named a custom class, even though the info field itself exists.
const CustomInfo* LHSprite::userInfo() const {
    const LevelObject* fields = find<LevelObject>();
    return fields && !lhUserClassName.empty() ? &fields->lhUserCustomInfo : nullptr;
}

void LHSprite::transformScaleX(double scale) {
    // The scale is set first, because the rebuild hands the sprite to the fixtures. A sprite whose
    // physics was never set up is only scaled.
    setXScale(scale);
    if (lhPhysicalInfo) buildBody(*lhPhysicalInfo);
}

void LHSprite::transformScaleY(double scale) {
    setYScale(scale);
    if (lhPhysicalInfo) buildBody(*lhPhysicalInfo);
}

void LHSprite::transformScale(double scale) {
    setScale(scale);
    if (lhPhysicalInfo) buildBody(*lhPhysicalInfo);
}

// Path movement.

void LHSprite::prepareMovementOnPathWithUniqueName(std::string_view name) {
    if (name.empty()) {
        lh_print("Invalid argument in prepareMovementOnPathWithUniqueName");
        return;
    }
    // Its own scene first: during a switch or with inserted levels another scene may have a bezier of that name.
    const LHBezier* bezier = nullptr;
    for (const Group* above = parent(); above && !bezier; above = above->parent()) {
        if (const auto* layer = dynamic_cast<const LHLayer*>(above); layer && layer->lhIsMainLayer) {
            bezier = layer->bezierWithUniqueName(name);
            // The climb ends at the nearest main layer, whether or not it has the bezier. If not,
            // the loop below asks the listed main layers in order, and the first match wins.
            break;
        }
    }
    for (const Handle<Group>& main : LHSettings::sharedInstance().allLHMainLayers) {
        if (bezier) break;
        if (const auto* layer = dynamic_cast<const LHLayer*>(main.get())) bezier = layer->bezierWithUniqueName(name);
    }
    if (!bezier) {
        lh_print(fmt::format("UniqueName {} for path is not valid. Path movement is ignored on sprite {}", name,
                             levelObject(*this).lhUniqueName));
        return;
    }
    // Two nodes would both move the sprite.
    stopPathMovement();
    lhPathNode = LHPathNode::initWithPoints(bezier->lhPathPoints, *this);
    lhPathUniqueName = std::string(name);
    lhPathNode->flipX = pathDefaultFlipX;
    lhPathNode->flipY = pathDefaultFlipY;
    lhPathNode->isCyclic = pathDefaultIsCyclic;
    lhPathNode->restartOtherEnd = pathDefaultRestartOtherEnd;
    // The node already has its points here, which `setSpeed` needs to work out the time of a
    // segment.
    lhPathNode->setSpeed(pathDefaultSpeed);
    // What the file says is refused as these refuse it from code.
    setPathMovementOrientation(pathDefaultOrientation);
    setPathMovementStartPoint(pathDefaultStartPoint);
    // The node has been listening to frames since it was made; this holds it still until
    // `startPathMovement`.
    lhPathNode->paused = true;
}

void LHSprite::startPathMovement() {
    if (lhPathNode) lhPathNode->paused = false;
}

void LHSprite::pausePathMovement() {
    if (lhPathNode) lhPathNode->paused = true;
}

bool LHSprite::isPathMovementPaused() const {
    return !lhPathNode || lhPathNode->paused;
}

void LHSprite::restartPathMovement() {
    // Goes back to point 1 but leaves the paused flag alone, so a path that ran to its end also
    // needs `startPathMovement`.
    if (lhPathNode) lhPathNode->restart();
}

void LHSprite::stopPathMovement() {
    if (!lhPathNode) return;
    lhPathNode->paused = true;
    // Ends the subscription and empties the sprite handle, so the retired node can no longer move
    // anything.
    lhPathNode->removeSelf();
    // The node may be the caller, in one of its own events; it is freed with the sprite.
    retiredPathNodes_.push_back(std::move(lhPathNode));
}

const std::string& LHSprite::pathUniqueName() const {
    static const std::string NONE;
    // The field may already hold the name from the file before a node exists, so it is given only
    // while there is one.
    return lhPathNode ? lhPathUniqueName : NONE;
}

void LHSprite::setPathMovementRelative(bool isRelative) {
    if (lhPathNode) lhPathNode->setMoveUsingDelta(isRelative);
}

bool LHSprite::pathMovementRelative() const {
    return lhPathNode && lhPathNode->moveWithDelta;
}

void LHSprite::setPathMovementSpeed(double seconds) {
    if (lhPathNode) lhPathNode->setSpeed(seconds);
}

double LHSprite::pathMovementSpeed() const {
    return lhPathNode ? lhPathNode->speed : 0;
}

void LHSprite::setPathMovementStartPoint(int point) {
    // The node reverses its list on each change of this value, so a third value would turn the
    // path without meaning an end: going from 1 to 2 would restore the first order.
    if (point != 0 && point != 1) {
        lh_print("Valid start path movement points are 0 and 1");
        return;
    }
    if (lhPathNode) lhPathNode->setStartAtEndPoint(point);
}

int LHSprite::pathMovementStartPoint() const {
    // -1 stands for no path, as 0 is a valid start point.
    return lhPathNode ? lhPathNode->startAtEndPoint : -1;
}

void LHSprite::setPathMovementIsCyclic(bool isCyclic) {
    // Read when the sprite stands on the last point, so a change during the run decides what
    // happens at the coming end.
    if (lhPathNode) lhPathNode->isCyclic = isCyclic;
}

bool LHSprite::pathMovementIsCyclic() const {
    return lhPathNode && lhPathNode->isCyclic;
}

void LHSprite::setPathMovementRestartsAtOtherEnd(bool restarts) {
    if (lhPathNode) lhPathNode->restartOtherEnd = restarts;
}

bool LHSprite::pathMovementRestartsAtOtherEnd() const {
    return lhPathNode && lhPathNode->restartOtherEnd;
}

void LHSprite::setPathMovementOrientation(int orientation) {
    if (orientation < 0 || orientation > 2) {
        lh_print(
            fmt::format("ERROR: Path movement orientation can only be 0 - no orientation 1 - x orientation, 2 - y "
                        "orientation: Yours is: {}",
                        orientation));
        return;
    }
    // With 1 the node adds 90 degrees to the angle of the segment, so a path to the right gives
    // rotation 0; with 2 it gives -90. With 0 the rotation is left alone.
    if (lhPathNode) lhPathNode->axisOrientation = orientation;
}

int LHSprite::pathMovementOrientation() const {
    return lhPathNode ? lhPathNode->axisOrientation : -1;
}

void LHSprite::setPathMovementFlipXAtEnd(bool flip) {
    // Takes effect at the ends of a cyclic path; a single run ends without mirroring.
    if (lhPathNode) lhPathNode->flipX = flip;
}

bool LHSprite::pathMovementFlipXAtEnd() const {
    return lhPathNode && lhPathNode->flipX;
}

void LHSprite::setPathMovementFlipYAtEnd(bool flip) {
    if (lhPathNode) lhPathNode->flipY = flip;
}

bool LHSprite::pathMovementFlipYAtEnd() const {
    return lhPathNode && lhPathNode->flipY;
}

int LHSprite::pathMovementCurrentPoint() const {
    // Counts from 1 in the list's present order. After a cyclic path has turned round, 1 is the
    // end it has just reached.
    return lhPathNode ? lhPathNode->currentPoint : -1;
}

void LHSprite::setPathMovementHasEndedObserver(const Owner& owner, LHEventRegistry::Listener listener) {
    lhPathMoveEndedObserver =
        events.registerListener("LHPathMovementHasEndedPerSpriteNotification", owner, std::move(listener));
}

void LHSprite::setAPathmovementHasChangedPointObserver(const Owner& owner, LHEventRegistry::Listener listener) {
    lhPathMoveChangedPointObserver =
        events.registerListener("LHPathMovementHasChangedPointPerSpriteNotification", owner, std::move(listener));
}

// Removal.

void LHSprite::stopOwnedNodes() {
    if (lhActiveAnimNode) lhActiveAnimNode->kestroSprite.reset();
    removeAnimationHasEndedObserver();
    removeAnimationHasChangedFrameObserver();
    for (const auto& node : lhAnimationNodes) node->removeSelf();
    lhActiveAnimNode = nullptr;
    // A node may be the caller, in one of its own events; they are freed with the sprite.
    for (auto& node : lhAnimationNodes) retiredAnimationNodes_.push_back(std::move(node));
    // The moved entries are null by now, and loops over this list dereference each entry without a
    // test.
    lhAnimationNodes.clear();
    stopPathMovement();
}

void LHSprite::removeSelf() {
    // A second call must not go through the clearing again.
    if (isRemoved()) return;
    stopOwnedNodes();
    removeAllAttachedJoints();
    lhScaleHeight = lhScaleWidth = 0;
    shSceneName.clear();
    shSheetName.clear();
    shSpriteName.clear();
    lhNodeType.clear();
    if (LevelObject* fields = find<LevelObject>()) fields->lhUniqueName.clear();
    if (lhFixtures) {
        for (LHFixture& fixture : *lhFixtures) fixture.removeSelf();
        lhFixtures.reset();
    }
    // The base class comes last, after the sprite has let go of its nodes, joints and fixture
    // records.
    RectShape::removeSelf();
}

void LHSprite::onRemove() {
    // Stops the nodes that act on frames; joints, names and fixture records are dealt with in
    // `removeSelf`.
    stopOwnedNodes();
}

LHSprite* createSpriteFromSHDocument(Group& parent, std::string_view spriteName, std::string_view sheetName,
                                     std::string_view documentName) {
    if (spriteName.empty() || sheetName.empty() || documentName.empty()) return nullptr;
    std::optional<LHDictionary> entry =
        SHDocumentLoader::sharedInstance().dictionaryForSpriteNamed(spriteName, sheetName, documentName);
    if (!entry) return nullptr;
    // The sprite finds its sheet and frame through "SHSceneName", so the entry must carry it. The
    // dictionary is a handle, so other handles on the same entries see the key too; setting it
    // again replaces the earlier value.
    entry->setObjectForKey(LHObject::init(std::string(documentName), LH_OBJECT_TYPE::STRING_TYPE), "SHSceneName");
    return LHSprite::spriteWithDictionary(parent, *entry);
}

}  // namespace dz
