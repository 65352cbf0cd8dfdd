#pragma once
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Services.h"

// The screen-wide managers of the game (UserData, UIManager, ...). Each is built where the run
// is put together (a scene layout, a test world) and puts itself among the engine's services
// when it is attached, before its Awake runs, so that Instance() finds it by type. Instance()
// never creates one on its own: a manager nobody built reads as null unless the world said how
// to build it (engine::Services::Provide, for test worlds standing in for the scenes). Once the
// first instance of T is destroyed the type yields nothing for the rest of the run. A second
// instance built while the first lives is not the instance.
template <class T>
class Singleton : public engine::Component {
  public:
    static T* Instance() {
        engine::Services* services = engine::Services::Current();
        return services ? services->Get<T>() : nullptr;
    }
    // Whether one is there, without letting a world's provider build it.
    static bool Exists() {
        engine::Services* services = engine::Services::Current();
        return services && services->Find<T>();
    }

  protected:
    void AfterAttach() override {
        if (engine::Services* services = engine::Services::Current()) {
            services->PutFirst<T>(static_cast<T*>(this));
        }
    }
    void BeforeDestroy() override {
        if (engine::Services* services = engine::Services::Current()) {
            services->Retire<T>(static_cast<T*>(this));
        }
    }
};

// The same pattern for the service facades.
template <class T>
class QM_Singleton : public Singleton<T> {};
