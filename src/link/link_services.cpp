/*
 * Fills the window's service callbacks with lambdas that forward to one TelephoneLink, captured by
 * reference and not owned; the dial and log-in callbacks also pass the link's result back to the
 * caller.
 */
#include "link/link_services.h"

#include "link/telephone_link.h"
#include "shell/shell_services.h"

void installLinkServices(ShellServices& services, TelephoneLink& link)
{
    services.OpenCommLog = [&link] {
        link.OpenCommLog();
    };
    services.DialModem = [&link](bool test) {
        return link.DialModem(test);
    };
    services.LoginToSystem = [&link] {
        return link.LoginToSystem();
    };
    services.GoOffLine = [&link] {
        link.GoOffLine();
    };
    services.CloseLink = [&link] {
        link.CloseLink();
    };
    services.EnableLinkTimers = [&link](bool enabled) {
        link.EnableLinkTimers(enabled);
    };
}
