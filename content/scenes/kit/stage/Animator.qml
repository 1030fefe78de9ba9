import Starstead.Platform as Platform

// Qt Quick has an Animator too, and only a file of the kit outranks it.
Platform.Animator {
}
