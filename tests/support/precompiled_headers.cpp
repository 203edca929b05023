// The precompiled headers are built with this otherwise empty file.
