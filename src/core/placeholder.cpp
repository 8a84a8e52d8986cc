// Keeps the domain library non-empty until the core sources land.
