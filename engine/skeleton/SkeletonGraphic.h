#pragma once
#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FramePacer.h"
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonQuad.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Engine;

// A skeletal doll drawn in the UI tree: owns one Skeleton and one AnimationState on a shared
// SkeletonData, advances the animation every frame and draws the posed attachments.
//
// Placement: the skeleton's origin (between the feet) sits at the rect's pivot, and one skeleton
// unit is `skeletonScale` canvas units; skeleton y points down, the canvas's up, so the picture
// is flipped into the canvas. The scale is explicit rather than fitted to the rect so that a doll
// keeps its size while its rect is laid out for touch; ScaleToFitRect fits it once on request.
//
// Colours: every attachment's tint (skeleton × slot × attachment) × `color` × the canvas groups'
// alpha. `grey` draws from desaturated copies of the atlas pages (grey pages of the resources,
// under their texture budget, shared by every grey doll of the same pages), since a tint cannot
// take colour out of a picture, and turns the attachments' own tints grey as well (the graphic's
// `color` is left to the screen).
//
// Recolouring (item colour swatches): a slot given a colour draws its attachment in that colour
// as the same picture, not a flat tint. An attachment tinted by its own colour (drawn in neutral
// greys, like hair) takes the new colour in place of that tint; an untinted one, drawn in its own
// colours, is drawn from the luminance copy of its page (the grey page above) times the colour
// when `lumaForUntinted` is set, and as it is otherwise (the shine over a tinted drawing). So the
// shading and the dark outlines stay, and no page is decoded per colour: every colour of every
// doll shares the page's one grey copy, budgeted like any page.
//
// Raycast: a point hits when it lies inside one of the quads drawn for the current pose (not the
// whole rect), so taps beside an arm or above the head go to what is behind the doll.
class SkeletonGraphic : public Graphic {
  public:
    float skeletonScale = 1;
    // Multiplies the scaled frame time fed to the animation state.
    float timeScale = 1;
    bool grey = false;
    // Played on track 0 when data is set, if the data has it.
    std::string startingAnimation;
    bool startingLoop = true;

    // Reads Skeleton/<name>/<name>.json through the current engine's Resources; false (logged)
    // when there is no such skeleton. The previous data stays on failure.
    bool Load(std::string_view skeletonName);
    // Shares already loaded data (dolls of one type share one SkeletonData). Null clears the
    // graphic. The skeleton is put in its setup pose, with no skin.
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
    bool HasSkeletonData() const { return _data != nullptr; }

    // Null until data is set.
    const std::shared_ptr<const SkeletonData>& GetSkeletonData() const { return _data; }
    Skeleton* GetSkeleton() { return _skeleton.get(); }
    const Skeleton* GetSkeleton() const { return _skeleton.get(); }
    AnimationState* GetAnimationState() { return _state.get(); }

    // A skin of the data by exact name; null when absent or without data.
    const Skin* FindSkin(std::string_view name) const;
    // Makes a copy of skin the skeleton's skin (null: none); nothing without data.
    void SetSkin(const Skin* skin);
    // Every slot back to its setup colour and attachment under the current skin.
    void SetSlotsToSetupPose();
    // See Recolouring above. Slots out of range are ignored; clearing drops every slot's colour.
    void SetSlotRecolor(int slot, const Color& tint, bool lumaForUntinted);
    void ClearSlotRecolor(int slot);
    void ClearSlotRecolors();
    // Whether some slot is drawn in a colour of its own.
    bool HasSlotRecolors() const;
    // Starts decoding the grey copies of the content pages now (on the resources' workers), for
    // a screen about to offer colours, so that the first colour chosen does not wait for one.
    void FetchGreyPages();
    // The animation state's events (EventHeart and friends). The signal belongs to the graphic,
    // so its handlers stay connected when the data (and with it the state) changes.
    Signal<const TrackEntry&, const SkeletonEvent&> onEvent;

    // Sets skeletonScale so that the data's bounds fit inside the rect (keeping aspect).
    void ScaleToFitRect();
    // Poses the skeleton now (animation applied, world transforms), as Update does without
    // advancing time.
    void ApplyPose();

    // The quads of the current pose in the object's own space (y up, canvas units); for tests,
    // raycasts and screenshots of a doll's extent. Empty without data.
    Rect LocalBounds() const;

    void Update() override;
    void Draw(DrawContext& context) override;
    // The pose as the screen shows it: a new one only once some corner has moved by
    // kShownPoseStep target pixels or an attachment, page or tint changed, so that a slow idle
    // sway asks for a frame only when the picture really moves.
    void DrawFingerprint(DrawContext& context, FingerprintRenderer& fingerprint) override;
    // How far (target pixels) a corner moves before the pose counts as changed on screen.
    static constexpr float kShownPoseStep = 1.0f;
    // A pose that moved this far (target pixels) since it was last shown is fast: shown at once
    // even at reduced rates.
    static constexpr float kFastPoseStep = 4.0f;
    // While an animation plays, how often (per second of real time) its pose is looked at
    // when nothing else asks for frames; attachment switches (a blink) are announced at their
    // own time besides.
    static constexpr double kPoseChecksPerSecond = FrameDemand::kSlowFramesPerSecond;
    // Changes of the pose as shown (see DrawFingerprint).
    uint64_t ShownPoseVersion() const { return _shownPoseVersion; }
    // The bounds of this frame's attachments on the target.
    bool AreaOnTarget(const DrawContext& context, Rect& area) const override;
    bool Raycast(Vec2 worldPoint) const override;

  private:
    struct Page {
        std::shared_ptr<Texture> texture;
        std::shared_ptr<Texture> greyTexture;
        std::filesystem::path file;    // absolute
        std::string resourceName;      // relative to the content folder; empty outside it
        float scaleX = 1, scaleY = 1;  // texture pixels per declared page pixel
        bool tried = false;
        bool greyTried = false;
        bool greyCopyTried = false;  // a copy of our own, for pages outside the content folder
        // Colour copies at 1/2, 1/4, 1/8 the size, loaded when the doll is drawn that small.
        std::shared_ptr<Texture> reduced[3];
        bool reducedTried[3] = {false, false, false};
    };

    void ResolvePages();
    // Tells the engine when this doll's picture will change next (see kPoseChecksPerSecond).
    void ReportNextChanges(Engine& engine) const;
    const Texture* PageTexture(size_t page, Renderer& renderer, bool wantGrey);
    // The colour page reduced `halvings` times when the resources can make it, else null.
    const Texture* ReducedPage(size_t page, int halvings);
    void FlushBatch(Renderer& renderer);
    Vec2 SkeletonToLocal(float x, float y) const { return {x * skeletonScale, -y * skeletonScale}; }
    const std::vector<SkeletonQuad>& CurrentQuads() const;

    struct SlotRecolor {
        Color tint;
        bool active = false;
        bool lumaForUntinted = false;
    };

    std::shared_ptr<const SkeletonData> _data;
    std::vector<SlotRecolor> _recolors;  // by slot index; empty while nothing is recoloured
    std::unique_ptr<Skeleton> _skeleton;
    std::unique_ptr<AnimationState> _state;
    std::vector<Page> _pages;
    // Per draw: which quads are drawn (not wholly behind something solid drawn later), and the
    // reduced copy each page is sampled from (halvings), the same for all its quads.
    std::vector<uint8_t> _quadDrawn;
    std::vector<int> _pageHalvings;
    mutable std::vector<SkeletonQuad> _quads;
    mutable bool _quadsValid = false;
    // Triangles of rotated quads of one page waiting to go out together.
    std::vector<Vertex> _batchVertices;
    std::vector<int> _batchIndices;
    const Texture* _batchTexture = nullptr;
    // The pose last counted as shown, one entry per quad: its corners in target pixels, and
    // what else makes it look the way it does.
    struct ShownQuad {
        std::array<Vec2, 4> corners;
        const Texture* texture;
        int slot;
        SkeletonColor color;
    };
    std::vector<ShownQuad> _shownPose;
    std::vector<ShownQuad> _posing;
    Affine _shownToTarget{};
    double _nextSlowPose = 0;
    uint64_t _shownPoseVersion = 0;
};

}  // namespace engine
