/*
 * Supplies the hunt cards of the menu: their data, in file order, and the framed picture that a
 * card can show.
 */
#include "content/menu/hunt_cards.h"

#include "content/theme/theme.h"
#include "engine/scene/data_node.h"
#include "engine/ui/layout.h"

namespace content {

using namespace engine;

std::vector<HuntCard> ReadHuntCards() {
    std::vector<HuntCard> cards;
    for (const DataNode& data : DataNode::Load("data/hunt_cards").Items()) {
        cards.push_back({.scene = data.Get<std::string>("scene"),
                         .mode = data.Get<std::string>("mode"),
                         .ground = data.Get<std::string>("ground"),
                         .animal = data.Get<std::string>("animal"),
                         .distance = data.Get<float>("distance")});
    }
    return cards;
}

Image& Postcard(Element parent, Sprite picture, Vec2 size) {
    SceneObject& frame = Box(parent, "Postcard", size);
    // A height of 0 leaves it to the layout to stretch the frame.
    if (size.y == 0) Growing(frame);
    // The picture covers the frame at 16:9 and may stick out: in a frame of 160 by 120 it is about
    // 213 wide, and the surplus is cut off.
    Widget::Of(frame).clipsChildren = true;
    Image& image = Filling(Illustration(frame, std::move(picture)));
    auto& fitter = image.Object().Add<AspectFitter>();
    fitter.mode = AspectFitter::Mode::CoverParent;
    fitter.aspectRatio = 16.0f / 9;
    return image;
}

}  // namespace content
