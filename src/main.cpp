#include "app/AppDelegate.h"
#include "engine/platform/Application.h"

int main(int argc, char** argv) {
#ifdef __EMSCRIPTEN__
    // The browser's frame loop goes on after main's stack is gone.
    static AppDelegate delegate;
    static engine::Application application(delegate);
#else
    AppDelegate delegate;
    engine::Application application(delegate);
#endif
    return application.run(argc, argv);
}
