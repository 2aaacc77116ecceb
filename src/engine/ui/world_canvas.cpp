/*
 * Puts a UI canvas into the 3D world as a flat plate, painting it for a draw list only while it
 * runs and the plate is in view.
 */
#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui.h"

namespace engine {
namespace {

/// Shows cameras the canvas on its object.
class CanvasRenderer final : public Drawable {
public:
    explicit CanvasRenderer(Canvas& canvas) : canvas_(canvas) {}

private:
    void Submit(DrawList& list) override {
        if (!canvas_ || !canvas_->IsRunning()) return;
        // Measured in canvas units; the world matrix brings in metresPerUnit, so 200 units at 0.01
        // span 2 metres under an unscaled parent.
        const Bounds plate = Bounds::Around({}, Vec3(canvas_->worldSize.value_or(Vec2()), 0));
        if (list.Sees(plate.Transformed(GetObject().WorldMatrix()))) Paint(list);
    }

    void Rehearse(DrawList& list) override { Paint(list); }

    void Paint(DrawList& list) {
        Service<Ui>().Fill(*overlay_, *canvas_);
        list.AddOverlay(*overlay_, GetObject().WorldMatrix());
    }

    Ref<Canvas> canvas_;
    Transient<Overlay> overlay_;
};

}  // namespace

Object& NewWorldCanvas(Object& parent, std::string name, Vec2 size, float metresPerUnit) {
    Object& plate = parent.NewChild(std::move(name));
    plate.SetLocalScale(Vec3(metresPerUnit));
    // The inner Add runs first, because the renderer needs the canvas to bind to.
    plate.Add<CanvasRenderer>(plate.Add<Canvas>(size));
    return plate;
}

}  // namespace engine
