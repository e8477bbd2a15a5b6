#pragma once

#include "engine/core/Texture.h"
#include "engine/scene/Component.h"

#include <QColor>

namespace korvi {

/// The pictures of the ball strips and of the quick chat. A ball's picture is laid over a disc of its colour.
class BallsUIManager : public Component {
public:
    Texture defaultBall;
    QColor defaultColor;
    Texture solidsBallSingle;
    Texture stripesBallSingle;
    /// Entry id - 1 is the colour of that ball.
    std::vector<QColor> ballsColors;
    std::vector<Texture> chatEmojiImages;
};

} // namespace korvi
