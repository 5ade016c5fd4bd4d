/*
 * Builds the delegate first, so that it outlives the application using it.
 */
#include "app/AppDelegate.h"
#include "engine/platform/Application.h"

int main(int argc, char** argv) {
    AppDelegate delegate;
    engine::Application application(delegate);
    return application.run(argc, argv);
}
