// A layer that serves as a button inside layouts. Its click arrives through `OnClickCCBButton` at `onClick`.
#pragma once

#include "framework/QCoreLayer.h"

#include <array>

class PzCoreButton : public QCoreLayer {
public:
    /// Gives the member sprite `name` each of the icons in turn, so that it ends up showing the last.
    virtual void setBtnIcon(const std::string& name);

    std::array<std::string, 3> iconNames{"icon1", "icon2", "icon3"};
};

using PzCoreButtonLoader = engine::LoaderOf<PzCoreButton>;
