#include "gameplay/feedback/process_slider_helper.h"

#include "engine/controls/slider.h"

// Hands the value to the slider as it comes, without scaling or clamping.
void ProcessSliderHelper::SetValue(float val) {
    slider->SetValue(val);
}
