#pragma once

#include "shell/prelude.h"

namespace duskwend {

/// A layout that is applied when it starts, when it is switched on and when its rectangle changes size.
class cFixLayout : public Component {
public:
    virtual void f_Public_Fix() = 0;

    void awake() override;
    void onEnable() override { f_Public_Fix(); }
    void start() override { f_Public_Fix(); }
};

/// The tab bar: four narrow tabs with the wide battle tab between them. Tabs are anchored and pivoted at their left.
class cFixHorizonalLayoutGroup : public cFixLayout {
public:
    void f_Public_Fix() override;
};

/// Stacks the active children from the top down and makes itself as high as they are, plus the margins. Children are
/// anchored and pivoted at their top.
class cFixVerticalScrollView : public cFixLayout {
public:
    float m_Top = 0;
    float m_Bottom = 0;

    void f_Public_Fix() override;

    void configure(Fields& fields) override;
};

}  // namespace duskwend
