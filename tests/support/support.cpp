// Helpers shared by every test executable.
