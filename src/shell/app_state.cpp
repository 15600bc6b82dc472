/*
 * Creates the one shared state on first use and returns it.
 */
#include "shell/app_state.h"

AppState& appState()
{
    static AppState state;
    return state;
}
