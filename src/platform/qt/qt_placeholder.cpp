// The windows library needs one source file to exist before the first window lands.
