/*
 * Gives the text's anchor and the box the same horizontal fraction, so a text of another width
 * stays aligned without being placed again.
 */
#include "ui/label.h"

namespace dz {

Label::Label(const LabelOptions& options) {
    if (!options.bounds) return;
    // In a box from 100 to 300, Right gives 1 and puts the text's right edge at 300.
    const double across = options.align == TextAlign::Left ? 0 : options.align == TextAlign::Right ? 1 : 0.5;
    text_ = add<Text>(TextOptions{.text = options.text, .font = options.font, .fontSize = options.size});
    text_->setFillColor(options.textColor);
    text_->setAnchor({across, 0});
    text_->setPosition(options.bounds->topLeft() + Vec2{options.bounds->width() * across, 0});
}

void Label::setText(std::string text) {
    if (text_) text_->setText(std::move(text));
}

void Label::setTextColor(Color color) {
    if (text_) text_->setFillColor(color);
}

}  // namespace dz
