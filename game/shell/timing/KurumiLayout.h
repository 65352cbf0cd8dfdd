#pragma once

namespace engine {
class GameObject;
}
class Kurumi;

// The input blocker under parent, with its block screen: a full-screen invisible panel above
// every canvas, kept for the whole run and hidden until asked for.
Kurumi* BuildKurumi(engine::GameObject* parent);
