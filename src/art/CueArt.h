#pragma once

#include "engine/render/Model.h"

namespace korvi {

inline constexpr float cueLength = 1.45f;

/// By cue number. Each is thirty times as wide as high, with the tip at the right.
std::vector<Texture> cuePictures();

// Both shapes have their tip at the origin and their butt toward -z.

/// A cue's picture, lying flat.
Mesh flatCueMesh();
/// Serves both shapes.
MaterialRef cueMaterial(const Texture& picture);
/// A turned cue that wears such a material, with a raised collar at each of the given distances from the tip.
Model cueModel(const QString& name, const MaterialRef& material, const std::vector<float>& collars = {});

} // namespace korvi
