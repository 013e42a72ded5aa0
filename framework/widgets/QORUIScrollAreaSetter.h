#pragma once
// The layout setter of "QORUIScrollArea": the area setter's parameters,
// then the scroll axes and alignment, a vertical bar of two 9-patch images
// and its margins (set pass), and the canvas size and the clipping inset
// (resize pass, so a "canvas_size" decides the axes after the set pass).
#include "QORAreaSetter.h"

namespace QOR {

class UIScrollArea;

class UIScrollAreaSetter : public AreaSetter {
public:
    const Brask::ConfigParamsDefinitions& GetSetDefinitions() override;
    const Brask::ConfigParamsDefinitions& GetResizeDefinitions() override;

    Brask::ConfigParamDefinition CreateVerticalScrollDefinition();
    Brask::ConfigParamDefinition CreateHorizontalScrollDefinition();
    Brask::ConfigParamDefinition CreateValignCenterDefinition();
    Brask::ConfigParamDefinition CreateHalignCenterDefinition();
    Brask::ConfigParamDefinition CreateScrollbarDefinition();
    Brask::ConfigParamDefinition CreateScrollbarMarginDefinition();
    Brask::ConfigParamDefinition CreateCanvasSizeDefinition();
    Brask::ConfigParamDefinition CreateScissorPaddingDefinition();

    // The scroll area keeps no image paths: the read-back of "scrollbar"
    // takes them from here.
    float barThickness = 0;
    Brask::String trackImage;
    Brask::String thumbImage;

private:
    UIScrollArea* HeldScrollArea() const;
    // A flag key whose read-back is true when on and nothing otherwise.
    Brask::ConfigParamDefinition FlagDefinition(const char* name, void (UIScrollArea::*set)(bool),
                                                bool (UIScrollArea::*get)() const);
};

} // namespace QOR
