#pragma once

struct ShellServices;
class TelephoneLink;

/// Puts the link's entry points into the main window's services. The link
/// must outlive the services.
void installLinkServices(ShellServices& services, TelephoneLink& link);
