// Fills the outlines of shaped text into a picture.
#pragma once

#include "engine/text/shaped_text.h"
#include "engine/text/text_layout.h"

// The text's top left lies at `topLeft`, and one of its reference pixels covers `scale` units.
TextRaster PaintText(const ShapedText& text, Vec2 topLeft, float scale, float pixelsPerUnit, Color color);
