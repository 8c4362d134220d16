// The module's code lives in the folder libraries linked in whole; a shared
// library target still wants one source of its own.
